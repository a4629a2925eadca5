/*
 * Reads scenes from files of JSON lines and plays a game up to each by sending commands through a
 * pilot. `stage` puts together one list, made of the approach, the scene's own steps or a direct
 * opening of the screen, and a last wait, then runs it in order through `take`. The first error
 * ends the run. Errors travel as text throughout, and an empty text means success.
 */
#include "gallery/Scenes.h"

#include <algorithm>
#include <filesystem>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "driver/Pilot.h"

namespace qm {
namespace {

constexpr double kSecondsBetweenSteps = 0.6;

Table waitFor(double seconds) { return {{"do", "wait"}, {"seconds", seconds}}; }

/// The commands up to the place that the scene starts from.
std::vector<Value> approachOf(const Value& row) {
    Table answers = row["host"].asTable();
    if (row["cash"].asBool()) answers.set("getLoadingResultOK", 1);
    // The host's answers and the saved values have to be in place before "start", so these three
    // steps keep their order.
    std::vector<Value> steps{Table{{"do", "host"}, {"values", answers}},
                             Table{{"do", "put"}, {"values", row["put"].asTable()}}, Table{{"do", "start"}}};
    if (row["from"] == "splash") return steps;

    steps.emplace_back(waitFor(15).set("until", "LoginTopEntry"));
    if (const int id = row["from"].asInt()) {
        // The chapter follows from the level's id: 100203 / 100 is 1002, and less 1000 that is
        // chapter 2. An id of 0 skips this block and stays on the home screen.
        const Table level{{"mode", 1}, {"chapterID", id / 100 - 1000}, {"sectionID", id}};
        steps.emplace_back(Table{{"do", "session"}, {"kind", "kGaming"}, {"args", level}});
        steps.emplace_back(waitFor(1));
    }
    return steps;
}

/// Answers the error, or the empty text.
std::string take(const Pilot& pilot, const Value& step) {
    // A step is told by its type: a number is turned into a wait command, a table is already a
    // command, and what is left is shorthand text.
    if (step.isNumber()) return take(pilot, waitFor(step.asNumber()));
    if (step.isTable()) return pilot.run(step["do"].asText().c_str(), step.asTable())["error"].asText();

    const std::string text = step.asText();
    const std::size_t slash = text.find('/');
    // Text with a slash is split at the first one, so "A/b" taps widget b on screen A. Other text
    // swipes the first word of a list, and only "extra" picks the extra words.
    const Table command =
        slash == std::string::npos
            ? Table{{"do", "swipe"}, {"word", pilot.state()["level"][text == "extra" ? "extra" : "left"][1]}}
            : Table{{"do", "tap"}, {"screen", text.substr(0, slash)}, {"widget", text.substr(slash + 1)}};
    if (text != "solve") return take(pilot, command) + take(pilot, kSecondsBetweenSteps);
    // The state is asked for anew before each move, as a move may answer a dialog and not a word.
    // The limit of 200 keeps a level that makes no progress from looping forever.
    for (int move = 0; move < 200 && pilot.state()["level"]["left"][1].isText(); ++move) pilot.playOn();
    return "";
}

}  // namespace

std::string Scene::stage(const Pilot& pilot) const {
    std::vector<Value> steps = approachOf(row);
    for (const Value& step : row["steps"].asTable().items()) steps.push_back(step);
    if (row["steps"].isNil())
        steps.emplace_back(Table{{"do", "open"}, {"screen", row["screen"]}, {"args", row["args"]}});
    // The wait is added as a bare number, which `take` turns into a command.
    steps.emplace_back(row["settle"].asNumber(1.2));

    for (const Value& step : steps) {
        if (const std::string error = take(pilot, step); !error.empty()) return toJson(step) + ": " + error;
    }
    // Steps that all succeed are not enough: the screen has to be open at the end, and faults
    // logged on the way count as failure too.
    return Pilot::isOpen(pilot.state(), row["screen"].asText().c_str()) ? pilot.takeFaults() : "the screen is not open";
}

std::vector<Scene> loadScenes() {
    std::vector<Scene> scenes;
    for (const auto& file : std::filesystem::directory_iterator(QM_SCENES_FOLDER)) {
        for (const std::string& line : split(getFile(file.path()).value_or(""), "\n")) {
            if (trim(line).empty()) continue;
            // A line that does not parse becomes an empty value, which has no screen, so both
            // kinds of bad line meet the same check.
            const Value row = parseJson(line).value_or(Value());
            if (!row["screen"].isText()) reportFault("{}: this is no scene: {}", file.path().string(), line);
            scenes.push_back(
                {row["screen"].asText() + (row["variant"].isText() ? "_" + row["variant"].asText() : ""), row});
        }
    }
    // Directory iteration has no set order, so sorting by name is what keeps the order of scenes
    // the same from run to run.
    std::ranges::sort(scenes, {}, &Scene::name);
    return scenes;
}

}  // namespace qm
