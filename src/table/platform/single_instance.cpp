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

// The one request: "raise\n", or "raise TOKEN\n" with the later start's activation token.
constexpr char kRaise[] = "raise";
constexpr qint64 kLongestRequest = 300;

// Activation tokens are short printable words (compositors use ids or UUIDs); anything else is
// not passed on.
bool IsActivationToken(const QByteArray& token) {
  if (token.isEmpty() || token.size() > 255) return false;
  for (char c : token) {
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

// The token the desktop gave this start, when it is one the running copy can use.
QByteArray OwnActivationToken() {
  const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
  return IsActivationToken(token) ? token : QByteArray();
}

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
          if (peer->bytesAvailable() > kLongestRequest) peer->abort();
          return;
        }
        const QByteArray line = peer->readLine(kLongestRequest + 1);
        const QByteArray request = line.chopped(line.endsWith('\n') ? 1 : 0);
        const qsizetype space = request.indexOf(' ');
        const QByteArray word = space < 0 ? request : request.left(space);
        const QByteArray token = space < 0 ? QByteArray() : request.mid(space + 1);
        if (line.endsWith('\n') && word == kRaise && (space < 0 || IsActivationToken(token))) {
          emit raiseRequested(QString::fromLatin1(token));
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
  QByteArray request = kRaise;
  if (const QByteArray token = OwnActivationToken(); !token.isEmpty()) request += ' ' + token;
  request += '\n';
  QElapsedTimer waited;
  waited.start();
  // The copy holding the lock may be starting and not listen yet: ask again until waitMs.
  do {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (socket.waitForConnected(500)) {
      socket.write(request);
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
