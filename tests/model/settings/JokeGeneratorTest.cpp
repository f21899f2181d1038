/*
 * Checks that the joke reader takes a joke from jokes.json among the resources on each call, and
 * gives nothing when there is none to take.
 */
#include "model/settings/JokeGenerator.h"

#include "support/CapturedLog.h"
#include "support/Printers.h"
#include "support/TestPlatform.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kormela::older {
namespace {

TEST(JokesReader, ReadsTheFileAnewEachTimeAndGivesNothingWithoutJokes)
{
    const QTemporaryDir resources;
    // A temporary folder serves as the resources, so the test can write the joke file itself.
    TestPlatform phone(resources.path());
    const JokeGenerator reader(phone.files, phone.clock);
    {
        const CapturedLog log;
        EXPECT_EQ(reader.getJoke(), std::nullopt);
        EXPECT_TRUE(log.lines().value(0).startsWith(u"File error: "));
    }

    // A number in the list is passed over, and cut-off JSON gives nothing. One reader serves all
    // cases, so remembered contents would fail.
    const std::pair<QByteArray, std::optional<QString>> cases[] = {
        {R"(["Шутка"])", u"Шутка"_qs}, {"[]", {}}, {R"([7, "Другая"])", u"Другая"_qs}, {R"(["Обор)", {}}};
    for (const auto& [contents, expected] : cases) {
        QFile file(resources.filePath(u"jokes.json"_qs));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        // Closing flushes the text before the reader opens the file.
        file.close();
        EXPECT_EQ(reader.getJoke(), expected) << contents.toStdString();
    }
}

} // namespace
} // namespace kormela::older
