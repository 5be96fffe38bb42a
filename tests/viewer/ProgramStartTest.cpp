// The viewer as a program started from a terminal or a desktop that is not there: its answers
// without a window, and a start that cannot reach its display.
#include <QProcess>
#include <QProcessEnvironment>

#include "ViewerFixture.h"
#include "ViewerProcess.h"

namespace viewertest {
namespace {

class ProgramStartTest : public ViewerTest {
 protected:
  struct Run {
    int exitCode = -1;
    bool crashed = true;
    QString out;
    QString err;
  };

  // Runs the viewer with no display at all, or with one that does not exist, and waits for its end.
  static Run RunWithout(const QStringList& arguments, const QString& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("TMPDIR"), QString::fromStdString(TestDirectory().string()));
    QProcess viewer;
    viewer.setProcessEnvironment(environment);
    viewer.start(ViewerProgram(), arguments);
    Run run;
    if (!viewer.waitForFinished(60000)) {
      viewer.kill();
      viewer.waitForFinished();
      return run;
    }
    run.exitCode = viewer.exitCode();
    run.crashed = viewer.exitStatus() != QProcess::NormalExit;
    run.out = QString::fromUtf8(viewer.readAllStandardOutput());
    run.err = QString::fromUtf8(viewer.readAllStandardError());
    return run;
  }
};

TEST_F(ProgramStartTest, HelpAndVersionAnswerWithoutADisplay) {
  struct Case {
    QString argument;
    QString output;  // the start of what it prints
  };
  for (const Case& c : {Case{QStringLiteral("--help"), QStringLiteral("Usage: ebkview [ALBUM]")},
                        Case{QStringLiteral("-h"), QStringLiteral("Usage: ebkview [ALBUM]")},
                        Case{QStringLiteral("--version"), QStringLiteral("ebkview ")}}) {
    SCOPED_TRACE(c.argument.toStdString());
    const Run run = RunWithout({c.argument}, {});
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(c.output)) << run.out.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  }
}

// No display set, or one that nobody serves: one line that says so, and exit code 1, not the
// toolkit's abort with a core dump.
TEST_F(ProgramStartTest, AStartWithoutItsDisplaySaysSoInOneLine) {
  for (const QString& display : {QString(), QStringLiteral(":7319")}) {
    SCOPED_TRACE(display.toStdString());
    const Run run = RunWithout({}, display);
    EXPECT_FALSE(run.crashed) << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("ebkview: cannot open a window: no display could be reached")))
        << run.err.toStdString();
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
  }
}

}  // namespace
}  // namespace viewertest
