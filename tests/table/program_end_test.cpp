// The program itself, asked to end by a termination signal with nowhere to save: it ends.
#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

TEST(Program, ATerminationSignalEndsItEvenWhenTheTableCannotBeSaved) {
  QTemporaryDir home;
  std::ofstream(home.filePath("ziduzezov").toStdString()) << "a plain file, not a directory";
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_STATE_HOME", home.path());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(env);
  program.start(ZIDUZEZOV_PROGRAM);
  ASSERT_TRUE(program.waitForStarted());
  // Up and playing once the save after the first deal has failed and said so.
  QByteArray said;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        said += program.readAllStandardError();
        return said.contains("tried again after each move");
      },
      20000))
      << said.toStdString();
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(10000)) << "still running";
  said += program.readAllStandardError();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_TRUE(said.contains("Not a directory; ending without saving")) << said.toStdString();
}
