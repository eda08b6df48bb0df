/*
 * Checks how a language name is chosen from device codes, and what localization does while it is
 * switched on or off. The codes come either straight from a table or from the LC_ALL variable by
 * way of NativeHelper, which has to be initialized first. The isUsing flag decides the rest: off,
 * loading finishes at once and labels keep their text; on, the load callback waits and labels
 * receive their keys. The shared manager and the environment are changed by some tests and have to
 * be put back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationItem.h"
#include "game/foundation/LocalizationManager.h"
#include "game/foundation/NativeHelper.h"

namespace game {
namespace {

TEST(LocalizationManager, LanguageNamesFromTheDeviceCodes) {
    struct Case {
        const char* language;
        const char* country;
        const char* name;
    };
    // Chinese is the one language here whose country matters: CN gives "Chinese", anything else
    // the traditional form. Codes are compared exactly, so "PT" and the joined "zh-CN" fall
    // through to English.
    const Case cases[] = {
        {"ko", "KR", "Korean"},   {"zh", "CN", "Chinese"},   {"zh", "TW", "ChineseTraditional"},
        {"zh", "", "ChineseTraditional"}, {"es", "", "Spanish"}, {"fr", "", "French"},
        {"de", "", "German"},     {"ar", "", "Arabic"},      {"pt", "BR", "SerboCroatian"},
        {"ja", "", "Japanese"},   {"PT", "", "English"},     {"en", "US", "English"},
        {"zh-CN", "", "English"}, {"", "", "English"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalizationManager::LanguageName(c.language, c.country), c.name) << c.language << "/" << c.country;
}

TEST(LocalizationManager, DeviceLanguageGoesThroughTheBridge) {
    engine::CapturingLogSink log;
    const char* saved = std::getenv("LC_ALL");
    // Copied before the variable is set, because the pointer from getenv may no longer be valid
    // afterwards.
    std::string keep = saved ? saved : "";
    ::setenv("LC_ALL", "zh_CN.UTF-8", 1);
    NativeHelper::Init();
    EXPECT_EQ(LocalizationManager::GetInstance()->GetLanagues(), "Chinese");
    EXPECT_TRUE(log.Contains("GetLanguage Begin"));
    EXPECT_TRUE(log.Contains("GetLanguage Out 1  zh"));
    ::setenv("LC_ALL", "zh_TW.UTF-8", 1);
    // The new value is seen without another Init, so the language is not cached.
    EXPECT_EQ(LocalizationManager::GetInstance()->GetLanagues(), "ChineseTraditional");
    keep.empty() ? ::unsetenv("LC_ALL") : ::setenv("LC_ALL", keep.c_str(), 1);
}

TEST(LocalizationManager, LoadCompletesAtOnceWhileLocalizationIsOff) {
    // A local manager, so the flag set at the end does not reach the shared instance.
    LocalizationManager manager;
    int calls = 0;
    manager.Load([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // The callback is dropped once it has run, so a later load cannot call it again.
    EXPECT_FALSE(manager.callback);
    manager.Load([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    // With no texts loaded a key stands for itself.
    EXPECT_EQ(manager.GetText("Btn_Play"), "Btn_Play");

    manager.isUsing = true;  // nothing loads texts: the callback waits
    manager.Load([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(manager.callback);
}

TEST(LocalizationItem, WritesKeysOnlyWhileLocalizationIsOn) {
    engine::CapturingLogSink log;
    engine::Runtime rt;
    auto* manager = LocalizationManager::GetInstance();
    // Builds a label with three entries for the same text component; only the first has a kind
    // that fits it.
    auto make = [](engine::Text*& text) {
        engine::GameObject* object = engine::GameObject::Create("Label");
        object->SetActive(false);  // fields first, then it wakes, as from a template
        text = object->AddComponent<engine::Text>();
        text->set_text("shown");
        auto* item = object->AddComponent<LocalizationItem>();
        item->localizationItems.push_back({text, "Key_Play", "Text"});
        item->localizationItems.push_back({text, "Key_Other", "Image"});       // a kind it skips
        item->localizationItems.push_back({text, "Key_Number", "VxTextNumber"});  // not that kind
        // Activation is what makes the item process its entries, so the flag has to be set before
        // this.
        object->SetActive(true);
    };
    engine::Text* off = nullptr;
    make(off);
    EXPECT_EQ(off->text(), "shown");

    manager->isUsing = true;
    engine::Text* on = nullptr;
    make(on);
    // Cleared before the checks, since the instance is shared and a label made later would
    // otherwise lose its text.
    manager->isUsing = false;
    EXPECT_EQ(on->text(), "Key_Play");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Key_Number names a VxTextNumber"));
}

}  // namespace
}  // namespace game
