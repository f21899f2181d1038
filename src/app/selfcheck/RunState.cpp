#include "app/selfcheck/RunState.h"

#include "base/Json.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <utility>

namespace kormela::selfcheck {
namespace {

const File STATE_FILE{u"test_variables.json"_qs};
constexpr QStringView START_TIME_KEY = u"startTime";
constexpr QStringView RESET_KEY = u"reset";
constexpr std::pair<QStringView, int RunState::*> NUMBERS[] = {
    {u"indexCurFile", &RunState::indexCurFile},       {u"indexCurTest", &RunState::indexCurTest},
    {u"cntTotalTests", &RunState::cntTotalTests},     {u"cntErrorTests", &RunState::cntErrorTests},
    {u"cntSkippedTests", &RunState::cntSkippedTests},
};

} // namespace

RunState RunState::load(const FileSystem& files)
{
    const QJsonObject record = json::decode(files.readFile(STATE_FILE)).toObject();
    RunState state;
    if (record[RESET_KEY].toBool())
        return state;
    // None can be less than it is at the start of a run.
    for (const auto& [key, number] : NUMBERS)
        state.*number = std::max(state.*number, record[key].toInt());
    state.startTime = record[START_TIME_KEY].toInteger();
    return state;
}

bool RunState::save(FileSystem& files) const
{
    QJsonObject record;
    for (const auto& [key, number] : NUMBERS)
        record[key] = this->*number;
    record[START_TIME_KEY] = startTime;
    record[RESET_KEY] = reset;
    return files.saveToFile(STATE_FILE, json::encode(record));
}

} // namespace kormela::selfcheck
