/*
 * Starts the built program as a child process in a temporary folder and waits until its self-check
 * has handed a report to the editor. A script named xdg-open, alone in the PATH, plays the editor
 * and logs its arguments; runToTheEnd() polls that log. The tests then read the reports, the
 * output and the files left behind. One run is started by a deployment file, the other by a marker
 * among the resources.
 */
#include "app/selfcheck/Report.h"
#include "support/TestPlatform.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>

#include <gmock/gmock.h>

#include <filesystem>

namespace kormela::selfcheck {
namespace {

using testing::HasSubstr;

/// The real program without a display, with an editor that only prints its arguments.
struct SelfCheckProgram : testing::Test {
    SelfCheckProgram()
    {
        // The log lands beside the script as path/xdg-open.log. The argument count tells whether
        // the path arrived in one piece.
        write(u"path/xdg-open"_qs, u"#!/bin/sh\necho \"EDITED $# $1\" >> \"$0.log\"\n"_qs);
        QFile::setPermissions(folder.filePath(u"path/xdg-open"_qs), QFile::ReadOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"PATH"_qs, folder.filePath(u"path"_qs));
        // Makes Qt log to stderr, which the merged channels bring into readAll().
        environment.insert(u"QT_FORCE_STDERR_LOGGING"_qs, u"1"_qs);
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~SelfCheckProgram() override
    {
        // The program has to be gone before the temporary folder is removed.
        game.kill();
        game.waitForFinished();
    }

    void write(const QString& name, const QString& text) const { writeReportFile(folder.filePath(name), text); }
    std::string read(const QString& name) const
    {
        QFile file(folder.filePath(name));
        // A file that is not there yet reads as empty, which lets runToTheEnd() poll for the log.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    /// The program stays after its run, so the end is told by the report reaching the editor.
    void runToTheEnd(const QString& program, const QStringList& arguments)
    {
        game.start(program, QStringList{u"--platform=simulator"_qs, u"--data"_qs, folder.filePath(data)} + arguments);
        const QDeadlineTimer deadline(2min);
        // Looks every 50 ms. The started process must live through all relaunches, since its end
        // fails the test. NotRunning also catches a program that could not be started, for which
        // waitForFinished() answers false.
        while (!read(u"path/xdg-open.log"_qs).ends_with("test_report.txt\n"))
            ASSERT_FALSE(game.waitForFinished(50) || game.state() == QProcess::NotRunning || deadline.hasExpired())
                << game.readAll().toStdString();
    }

    QTemporaryDir folder;
    // The quote, the space and the $( ) would split or change the path if a shell read it
    // unquoted.
    const QString data = u"it's $(data)"_qs;
    const QString documents = data + u"/self-check/documents/"_qs;
    const QString built = QCoreApplication::applicationDirPath() + u"/kormela"_qs;
    QProcess game;
};

TEST_F(SelfCheckProgram, PassesItsChecksEachInAFreshProcessAndLeavesThePlayersDataAlone)
{
    write(u"deployment.json"_qs, uR"({"RUN_TESTS": true, "PROBE_ADDRESS": "127.0.0.1:1"})"_qs);
    // The self-check has its documents in a folder of its own, so this file must stay unchanged
    // and alone.
    write(data + u"/documents/catalog.db"_qs, u"progress"_qs);

    runToTheEnd(built, {u"--deployment"_qs, folder.filePath(u"deployment.json"_qs)});

    EXPECT_THAT(read(documents + u"test_report.txt"_qs), HasSubstr("Errors:     0\nSuccess:    5\n"))
        << read(documents + u"test_images_not_use.txt"_qs) << read(documents + u"test_images_not_exist.txt"_qs);
    EXPECT_EQ(game.readAll().count("CONFIG PATH: " + folder.filePath(data + u"/machine.json"_qs).toUtf8()), 7);
    EXPECT_EQ(read(u"path/xdg-open.log"_qs),
              "EDITED 1 " + folder.filePath(documents).toStdString() + "test_report.txt\n");
    EXPECT_EQ(read(data + u"/documents/catalog.db"_qs), "progress");
    EXPECT_EQ(QDir(folder.filePath(data + u"/documents"_qs)).entryList(QDir::Files).size(), 1);
}

TEST_F(SelfCheckProgram, StartsByItsMarkerAndGoesOnAfterFindingWrongPictures)
{
    // A copy of the installation, which the program finds its resources relative to.
    QDir(folder.path()).mkdir(u"bin"_qs);
    ASSERT_TRUE(QFile::copy(built, folder.filePath(u"bin/kormela"_qs)));
    std::filesystem::copy(sharedFolder({}).toStdString(), folder.filePath(u"share"_qs).toStdString(),
                          std::filesystem::copy_options::recursive);
    // One renamed picture gives two errors: stray.png is not used and logo.png is missing. The
    // other three checks still pass.
    QDir(folder.filePath(u"share/resources/Images"_qs)).rename(u"logo.png"_qs, u"stray.png"_qs);
    write(u"share/resources/tests_start.json"_qs, uR"({"path_reports": "%1/reports/"})"_qs.arg(folder.path()));

    runToTheEnd(folder.filePath(u"bin/kormela"_qs), {});

    const std::string report = read(u"reports/test_report.txt"_qs);
    EXPECT_THAT(report, HasSubstr("Errors:     2\nSuccess:    3\n"));
    EXPECT_THAT(report, HasSubstr("были найдены неиспользуемые файлы"));
    EXPECT_THAT(report, HasSubstr("были найдены недостающией файлы"));
    EXPECT_EQ(read(u"reports/test_images_not_use.txt"_qs), "Images/stray.png\n");
    EXPECT_EQ(read(u"reports/test_images_not_exist.txt"_qs), "Images/logo.png\n");
}

} // namespace
} // namespace kormela::selfcheck
