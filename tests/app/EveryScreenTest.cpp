#include <gmock/gmock.h>
#include <utf8.h>

#include <regex>

#include "app/Screens.h"
#include "base/Json.h"
#include "data/themes/TableThemesInfo.h"
#include "driver/Probes.h"
#include "driver/ScratchGame.h"
#include "engine/gfx/Label.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "gallery/Scenes.h"
#include "player/finance/TableShop.h"

namespace qm {
namespace {

/// Smaller than this, a text is no longer comfortable on a phone.
constexpr float kSmallestFontSize = 16;

/// What an untranslated German text looks like: a French copy led by "#", or "ß" written as the currency sign.
bool looksUntranslatedInGerman(const std::string& text) {
    static const std::regex sharpSAsCurrency("ß +[0-9.,]");
    return text.starts_with('#') || std::regex_search(text, sharpSAsCurrency);
}

/// Whether a text ends in a line that wrapping left with one word alone, which reads as if something was cut off.
bool endsInALoneWord(const Label& label) {
    const std::u32string letters = utf8::utf8to32(utf8::replace_invalid(label.getString()));
    const std::size_t end = letters.find_last_not_of(U" \n");
    if (label.getLineCount() < 2 || end == std::u32string::npos) return false;
    const float lastLine = label.getCaretPosition(end).y;
    std::size_t i = end;
    while (i > 0 && label.getCaretPosition(i - 1).y == lastLine) --i;
    return i > 0 && letters[i - 1] != U'\n' && letters.substr(i, end - i).find(U' ') == std::u32string::npos;
}

void expectTextsToFit(SceneNode& node, DeviceLanguage language) {
    if (!node.isVisible()) return;
    auto* button = dynamic_cast<Button*>(&node);
    if (const Label* label = button ? &button->getTitleLabel() : dynamic_cast<Label*>(&node)) {
        EXPECT_FALSE(label->isOverflowing()) << label->getString();
        EXPECT_FALSE(endsInALoneWord(*label)) << label->getString();
        if (label->getShrinkFactor() < 1) {
            EXPECT_GE(label->getFontSize() * label->getShrinkFactor(), kSmallestFontSize) << label->getString();
        }
        if (language == DeviceLanguage::kGerman) {
            EXPECT_FALSE(looksUntranslatedInGerman(label->getString())) << label->getString();
        }
    }
    for (SceneNode* child : node.getChildren()) expectTextsToFit(*child, language);
}

class EveryScreen : public testing::TestWithParam<DeviceLanguage> {};

TEST_P(EveryScreen, OpensWithoutAFaultAndItsTextsFit) {
    for (const Scene& scene : loadScenes()) {
        SCOPED_TRACE(scene.name);
        ScratchGame game({.game = {.language = GetParam()}});
        EXPECT_EQ(scene.stage(game.pilot()), "");
        expectTextsToFit(Director::getInstance().getScene(), GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen,
                         testing::Values(DeviceLanguage::kEnglish, DeviceLanguage::kFrench, DeviceLanguage::kGerman));

// Some texts, such as the update alert's, show on no photographed screen, so the tables are read as well.
TEST(GermanTexts, AreNoneOfThemAFrenchCopyOrPricedInSharpS) {
    const ScratchGame game({.game = {.language = DeviceLanguage::kGerman}});
    const auto texts = parseJson(FileUtils::getInstance().read("tables/TableLanguage.json").value_or(""));
    ASSERT_TRUE(texts);
    for (const auto& [key, row] : texts->asTable()) {
        EXPECT_FALSE(looksUntranslatedInGerman(row["GE"].asText())) << key.text();
    }
    for (const ThemeInfo& theme : TableThemesInfo::rows()) {
        EXPECT_FALSE(looksUntranslatedInGerman(theme.Name.GE)) << theme.Name.EN;
    }
    for (const ShopRow& pack : TableShop) EXPECT_FALSE(looksUntranslatedInGerman(std::string(pack.Desc.GE)));
    EXPECT_FALSE(looksUntranslatedInGerman(std::string(FinanceFlag.GE) + "2.29"));
}

TEST(Gallery, HasASceneForEveryScreen) {
    std::set<std::string> shown;
    for (const Scene& scene : loadScenes()) shown.insert(scene.row["screen"].asText());
    const ScreenTable screens = allScreens();
    for (const auto& [name, entry] : screens.entries()) {
        EXPECT_TRUE(shown.contains(name)) << name << " needs a line in tools/gallery/scenes/";
    }
}

}  // namespace
}  // namespace qm
