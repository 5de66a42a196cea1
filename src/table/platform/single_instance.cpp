#include "table/platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <cerrno>
#include <cstring>

#include "state/state_directory.h"

namespace {

constexpr char kRaise[] = "raise\n";

}  // namespace

SingleInstance::SingleInstance(std::filesystem::path dir, QObject* parent)
    : QObject(parent), dir_(std::move(dir)) {}

SingleInstance::~SingleInstance() {
  if (server_ != nullptr) server_->close();  // removes the socket file
  if (lockFd_ >= 0) ::close(lockFd_);        // and the lock goes with the descriptor
}

SingleInstance::Claim SingleInstance::claim(int waitMs) {
  if (std::string failed = CreateStateDirectory(dir_); !failed.empty()) {
    error_ = failed;
    return Claim::First;  // no place for a lock: the game still runs
  }
  const std::filesystem::path lockFile = dir_ / kLockName;
  lockFd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lockFd_ < 0) {
    error_ = "Cannot open " + lockFile.string() + ": " + std::strerror(errno);
    return Claim::First;
  }
  // The kernel drops a flock with its holder, so a copy that crashed leaves no lock behind.
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    const int lockError = errno;
    ::close(lockFd_);
    lockFd_ = -1;
    if (lockError != EWOULDBLOCK) {
      error_ = "Cannot lock " + lockFile.string() + ": " + std::strerror(lockError);
      return Claim::First;
    }
    if (askToRaise(waitMs)) return Claim::Raised;
    error_ = "Another copy of the game holds " + lockFile.string() + " but does not answer.";
    return Claim::Unreachable;
  }
  const QString socketPath = QString::fromStdString((dir_ / kSocketName).string());
  QLocalServer::removeServer(socketPath);  // left by a copy that died
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(socketPath)) {
    error_ = "Cannot listen on " + socketPath.toStdString() + ": " +
             server_->errorString().toStdString();
    return Claim::First;
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
      connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
        // Only the one request is understood; anything else is dropped with the connection.
        if (!peer->canReadLine()) {
          if (peer->bytesAvailable() > 64) peer->abort();
          return;
        }
        if (peer->readLine(64) == kRaise) {
          emit raiseRequested();
          peer->write("ok\n");
          peer->flush();
        }
        peer->disconnectFromServer();
      });
    }
  });
  return Claim::First;
}

bool SingleInstance::askToRaise(int waitMs) {
  const QString socketPath = QString::fromStdString((dir_ / kSocketName).string());
  QElapsedTimer waited;
  waited.start();
  // The copy holding the lock may be starting and not listen yet: ask again until waitMs.
  do {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (socket.waitForConnected(500)) {
      socket.write(kRaise);
      if (socket.waitForBytesWritten(1000)) {
        while (!socket.canReadLine() && socket.waitForReadyRead(1000)) {
        }
        if (socket.canReadLine() && socket.readLine(16) == "ok\n") return true;
      }
    }
    QThread::msleep(50);
  } while (waited.elapsed() < waitMs);
  return false;
}
