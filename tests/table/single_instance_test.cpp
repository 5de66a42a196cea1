// One running copy per player: a second start raises the first window and leaves the table alone.
#include "table/platform/single_instance.h"

#include <gtest/gtest.h>

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "state/state_file.h"

namespace fs = std::filesystem;

namespace {

class SingleCopy : public ::testing::Test {
 protected:
  fs::path stateDir() const { return fs::path(dir_.path().toStdString()) / "ziduzezov"; }
  fs::path lockFile() const { return stateDir() / SingleInstance::kLockName; }

  // Starts `program` with this test's state directory, on the platform the tests run on (the
  // offscreen one unless told), without an activation token unless one is given.
  void start(QProcess& process, const QString& program, const QStringList& arguments = {},
             const QString& activationToken = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_STATE_HOME", dir_.path());
    env.insert("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen"));
    env.remove("XDG_ACTIVATION_TOKEN");
    if (!activationToken.isEmpty()) env.insert("XDG_ACTIVATION_TOKEN", activationToken);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForStarted());
  }

  QTemporaryDir dir_;
};

TEST_F(SingleCopy, ASecondStartRaisesTheFirstWindowAndLeavesTheTableAlone) {
  SingleInstance first(stateDir());
  ASSERT_EQ(first.claim(), SingleInstance::Claim::First) << first.error();
  QSignalSpy raised(&first, &SingleInstance::raiseRequested);
  QProcess second;
  start(second, ZIDUZEZOV_PROGRAM);
  // The first copy answers from this event loop while the second one waits for it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
  EXPECT_EQ(raised.count(), 1);
  EXPECT_FALSE(fs::exists(stateDir() / kStateFileName)) << "the second copy saved nothing";
}

// The desktop's token for the later start reaches the running copy, which alone can use it;
// a value that is no token is left behind, and the window is still raised.
TEST_F(SingleCopy, ASecondStartHandsItsActivationTokenToTheRunningCopy) {
  SingleInstance first(stateDir());
  ASSERT_EQ(first.claim(), SingleInstance::Claim::First) << first.error();
  QSignalSpy raised(&first, &SingleInstance::raiseRequested);
  const struct {
    QString given;
    QString passed;
  } cases[] = {
      {"", ""},
      {"kwin-4f1c2a9e-77b0-4d2e-9a5b-0c3e8d1f6a24", "kwin-4f1c2a9e-77b0-4d2e-9a5b-0c3e8d1f6a24"},
      {"two words", ""},
      {QString(256, 'x'), ""},
      {QString(255, 'x'), QString(255, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given.toStdString());
    raised.clear();
    QProcess second;
    start(second, ZIDUZEZOV_PROGRAM, {}, c.given);
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    ASSERT_EQ(raised.count(), 1);
    EXPECT_EQ(raised.at(0).at(0).toString(), c.passed);
  }
}

// Only "raise", with at most a token, is understood: any other line raises nothing.
TEST_F(SingleCopy, TheRunningCopyAnswersOnlyItsOneRequest) {
  SingleInstance first(stateDir());
  ASSERT_EQ(first.claim(), SingleInstance::Claim::First) << first.error();
  QSignalSpy raised(&first, &SingleInstance::raiseRequested);
  const QByteArray requests[] = {"raise\n", "raise a b\n", "raise \n", "raised\n",
                                 "raise " + QByteArray(300, 'x') + "\n"};
  for (const QByteArray& request : requests) {
    SCOPED_TRACE(request.toStdString());
    raised.clear();
    QLocalSocket peer;
    peer.connectToServer(
        QString::fromStdString((stateDir() / SingleInstance::kSocketName).string()));
    ASSERT_TRUE(peer.waitForConnected(1000));
    peer.write(request);
    // The copy answers "ok" and closes, or closes without a word.
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.state() == QLocalSocket::UnconnectedState; }));
    const bool understood = request == "raise\n";
    EXPECT_EQ(peer.readAll(), understood ? "ok\n" : "");
    EXPECT_EQ(raised.count(), understood ? 1 : 0);
  }
}

TEST_F(SingleCopy, ACopyThatHoldsTheLockButDoesNotAnswerIsReported) {
  fs::create_directories(stateDir());
  QProcess holder;  // holds the lock itself (no child keeps it) and listens on nothing
  start(holder, "sh",
        {"-c", "exec 9>\"$0\" && flock 9 && exec sleep 60",
         QString::fromStdString(lockFile().string())});
  ASSERT_TRUE(QTest::qWaitFor([&] {
    SingleInstance probe(stateDir());
    return probe.claim(0) == SingleInstance::Claim::Unreachable;
  }));
  SingleInstance second(stateDir());
  EXPECT_EQ(second.claim(200), SingleInstance::Claim::Unreachable);
  EXPECT_NE(second.error().find(lockFile().string()), std::string::npos) << second.error();

  // The holder dies without a word (a crash, kill -9): its lock is taken over.
  holder.kill();
  ASSERT_TRUE(holder.waitForFinished());
  SingleInstance next(stateDir());
  EXPECT_EQ(next.claim(), SingleInstance::Claim::First);
  EXPECT_EQ(next.error(), "");
}

TEST_F(SingleCopy, ASocketLeftByACopyThatDiedIsReplaced) {
  fs::create_directories(stateDir());
  std::ofstream(lockFile()) << "";
  std::ofstream(stateDir() / SingleInstance::kSocketName) << "left behind";
  SingleInstance first(stateDir());
  ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
  EXPECT_EQ(first.error(), "");
  QLocalSocket peer;
  peer.connectToServer(QString::fromStdString((stateDir() / SingleInstance::kSocketName).string()));
  EXPECT_TRUE(peer.waitForConnected(1000)) << peer.errorString().toStdString();
}

}  // namespace
