// One running copy per user, so two windows never save over each other's game: the first start
// holds a lock in the state directory and listens on a local socket beside it; a later start
// asks that copy to bring its window to the front and ends without touching the table. On Wayland
// only a token from the compositor lets a window take the focus: the desktop gives it to the
// program it starts (XDG_ACTIVATION_TOKEN), so a later start hands its token to the running copy.
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <string>

class QLocalServer;

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Claim {
    First,        // this copy runs the game (also when no lock can be had at all: see error())
    Raised,       // the running copy was asked to show its window
    Unreachable,  // another copy holds the lock but does not answer
  };

  // dir: the state directory (created if missing). Nothing is taken before claim().
  explicit SingleInstance(std::filesystem::path dir, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the lock and listens, or asks the copy holding the lock to raise its window (waiting
  // up to waitMs for a copy that is still starting to listen). A lock left by a copy that
  // died is free again, and its socket is replaced.
  Claim claim(int waitMs = 3000);

  // Why the lock or the socket could not be used ("" when all is well).
  const std::string& error() const { return error_; }

  static constexpr const char* kLockName = "ziduzezov.lock";
  static constexpr const char* kSocketName = "ziduzezov.socket";

 signals:
  // A later start asked for the window (on the first copy), with the activation token the
  // desktop gave that start ("" when it had none, or none fit to pass on).
  void raiseRequested(const QString& activationToken);

 private:
  bool askToRaise(int waitMs);

  std::filesystem::path dir_;
  int lockFd_ = -1;
  QLocalServer* server_ = nullptr;
  std::string error_;
};
