/*
 * Checks what remains of a puzzle once it is closed and opened again. Hints travel through a save
 * file in the puzzle's folder, solved clues through word ids in the catalogue; the fixture writes
 * both while a test types and reads them back in open(). Tests therefore play or plant stored data
 * first, then open and compare. The older save format, damaged content, failed writes and a
 * missing catalogue row are covered as well.
 */
#include "PuzzleFixture.h"
#include "base/Constants.h"
#include "base/Json.h"

#include <gmock/gmock.h>

namespace kormela {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Compared as a whole with the alert shown, so title, text and button must match the loader's
// wording exactly.
const Alert BROKEN_SAVE{u"Ошибка"_qs, u"Сожалеем, не удалось восстановить сохранение."_qs, {u"ОК"_qs}};

struct EveryEdition : PuzzleFixture, testing::WithParamInterface<Edition> {
    EveryEdition() : PuzzleFixture(GetParam()) {}
};

TEST_P(EveryEdition, KeepsSolvedCluesAndHintsButNotGuesses)
{
    // ДОМ gets solved. In ЛЕС a wrong Я is typed first and the hint then opens the next letter, Е,
    // so after reopening Я is gone and "*Е*" remains.
    open({{1, 1, true, u"ДОМ"_qs}, {1, 2, true, u"ЛЕС"_qs}});
    typeAt(1, 1, u"ДОМ"_qs);
    typeAt(1, 2, u"Я?"_qs);

    open();
    EXPECT_EQ(manager->getCountCompletedQuestions(), 1);
    EXPECT_EQ(clue(1).getAnswerTextEncrypted(), u"ДОМ"_qs);
    EXPECT_EQ(clue(2).getAnswerTextEncrypted(), u"*Е*"_qs);
    EXPECT_EQ(clue(2).getCurrentUserAnswer(), u"Е"_qs);

    typeAt(1, 2, u"ЛЕС"_qs);
    // The restored clue counts towards the total: solving the second one gives 2/2, not 1/2.
    EXPECT_EQ(takeEvents(u"solved"_qs), u"solved 2/2"_qs);
}

INSTANTIATE_TEST_SUITE_P(Puzzle, EveryEdition, testing::Values(Edition::Bivoro, Edition::Plain, Edition::Keyword));

struct Saving : PuzzleFixture {
    const File saveFile{u"1/1/save_v2"_qs};
    const File legacyFile{u"1/1/save"_qs};
};

// While playing, an entry is written without "lock"; reopening rewrites it with "lock":true. The
// texts are compared byte for byte, which works because QJsonObject keeps its keys sorted.
TEST_F(Saving, OpeningRewritesTheFileInItsNormalForm)
{
    open();
    EXPECT_EQ(files.readFile(saveFile), "[]");
    typeAt(4, 4, u"?"_qs);
    EXPECT_EQ(files.readFile(saveFile), R"([{"col":4,"letter":"К","row":4}])");
    typeAt(2, 2, u"?"_qs);
    // Marks clue 1 as solved straight in the catalogue, without typing its answer.
    storage.saveWords(ID, u"[1]"_qs);

    open();

    // The letter of the solved clue is gone; that of two unsolved ones is there for each.
    EXPECT_EQ(files.readFile(saveFile), R"([{"col":4,"letter":"К","lock":true,"row":4},)"
                                        R"({"col":4,"letter":"К","lock":true,"row":4}])");
    EXPECT_EQ(dataSave.size(), 2U);
}

// The status in the catalogue is enough: no hint or word was stored beforehand.
TEST_F(Saving, ASolvedPuzzleOpensWhollyRevealed)
{
    storage.setScanwordStatusComplete(ID);
    open();

    EXPECT_EQ(manager->getPercentComplete(), 100);
    EXPECT_EQ(clue(3).getCurrentUserAnswer(), u"ТОКИ"_qs);
}

TEST_F(Saving, WhatNamesNoClueOrLetterIsSkipped)
{
    // Of these entries just the last survives, and its Я comes back as И, because the letter is
    // taken from the puzzle and not from the file.
    files.saveToFile(saveFile, R"([{"row": 2, "col": 1, "letter": "А"}, {"row": 1e9, "col": -4}, 5, null,
                                   {"row": 4, "col": 5, "letter": "Я"}])");
    storage.saveWords(ID, uR"([99, 0, -1, "x", 2])"_qs);
    open();

    EXPECT_EQ(manager->getJsonSaveIdWords(), u"[2]"_qs);
    EXPECT_THAT(dataSave, ElementsAre(SaveEntry{4, 5, u"И"_qs, true}));

    // A cut-off word list counts as no solved clues and, unlike a broken save file, raises no
    // alert.
    storage.saveWords(ID, u"[2,"_qs);
    open();
    EXPECT_EQ(manager->getJsonSaveIdWords(), u"[]"_qs);
    EXPECT_TRUE(nativeUi.alerts.empty());
}

// The first opening replaces the broken content with "[]", so the second has nothing left to
// report.
TEST_F(Saving, ABrokenSaveOfEitherVersionIsReportedOnce)
{
    for (const File& file : {saveFile, legacyFile}) {
        nativeUi.alerts.clear();
        files.saveToFile(file, R"([{"row": 2, "co)");
        open();
        open();

        EXPECT_THAT(nativeUi.alerts, ElementsAre(BROKEN_SAVE)) << file.name;
        EXPECT_EQ(files.readFile(saveFile), "[]");
    }
}

TEST_F(Saving, ALegacySaveIsConvertedOnceWhetherOrNotItsKeyIsKnown)
{
    const QByteArray legacy = R"({"answer": [1], "1": {"row": 2, "col": 3, "letter": "Я"}, "2": {"row": 2, "col": 1}})";
    for (const bool isKeyKnown : {true, false}) {
        // A save in the newer format lies beside the older one; the expected entries show that the
        // older one takes precedence.
        files.saveToFile(saveFile, R"([{"row": 4, "col": 5, "letter": "И"}])");
        files.saveToFile(legacyFile, isKeyKnown ? QByteArray() : legacy);
        // With a known key the content sits in the preferences under the file's name, otherwise in
        // the file itself.
        if (isKeyKnown)
            preferences.save(legacyFile.name, json::decode(legacy));
        open();

        EXPECT_THAT(dataSave, ElementsAre(SaveEntry{2, 3, u"Я"_qs, true})) << isKeyKnown;
        EXPECT_EQ(loader.saveManager().getSaveContentV1(folder.name), std::nullopt);
        open();
        // The first opening keeps the stored Я in dataSave; on the second the clue shows the
        // puzzle's own О.
        EXPECT_EQ(clue(1).getAnswerTextEncrypted(), u"*О*"_qs);
    }
}

TEST_F(Saving, ALegacySaveOutlivesAFailedWrite)
{
    files.saveToFile(legacyFile, R"([{"row": 2, "col": 3, "letter": "О"}])");
    // A folder in place of the save file makes the write fail. The older file is then the sole
    // copy of the progress and has to stay.
    files.createFolder(saveFile);
    open();

    EXPECT_TRUE(files.fileIsExists(legacyFile));
}

TEST_F(Saving, ALegacySaveThatDoesNotFitFailsOnlyUntilItIsRemoved)
{
    const QString legacy = uR"([{"row": 9, "col": 9, "letter": "О"}])"_qs;
    files.saveToFile(legacyFile, legacy.toUtf8());

    // The failed opening leaves the older save untouched, so it would fail again until remove() is
    // called.
    EXPECT_THAT(errorOf([&] { open(); }), HasSubstr("no cell at 9, 9"));
    EXPECT_EQ(loader.saveManager().getSaveContentV1(folder.name), legacy);

    loader.saveManager().remove(folder.name);
    EXPECT_NO_THROW(open());
}

TEST_F(Saving, OnlyTheExampleMayLackARowInTheCatalogue)
{
    const QString saved = uR"([{"row": 2, "col": 3, "letter": "О"}])"_qs;
    files.saveToFile(saveFile, saved.toUtf8());
    catalog.execute(u"DELETE FROM scanword"_qs);

    EXPECT_THAT(errorOf([&] { open(); }), HasSubstr("catalogue has no puzzle"));
    // The error must come before the save is rewritten, so its text is still exactly what was
    // planted.
    EXPECT_EQ(loader.saveManager().getSaveContentV2(folder.name), saved);

    for (const Edition edition : {Edition::Bivoro, Edition::Keyword}) {
        const PuzzleLoader example(edition, files, preferences, nativeUi, storage);
        grid = example.createGrid(folder);
        // The grid comes from the ordinary folder; it is the example's path given to loadSave that
        // lets the missing row pass, with no entries.
        EXPECT_TRUE(example.loadSave(*grid, resource(u"Example/"_qs)).empty());
    }
}

} // namespace
} // namespace kormela
