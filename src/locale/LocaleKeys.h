/*
 * Holds the text keys as compile-time views of string literals, then gathers them in two arrays:
 * All for checking the tables and Voiced, a subset of it, for the texts that are also spoken. A
 * key goes to ZLocale::GetText, which compares it exactly and tries the selected language, then
 * the default one. A misspelt value therefore still compiles and only shows up as an empty label.
 * A new key needs its constant, an entry in All with the array's size raised, and an entry in
 * Voiced if it is spoken.
 */
#pragma once
// Every locale key the game asks for. Code and scene data name keys through these constants, so
// a test can check that the default table has each of them.
#include <array>
#include <string_view>

namespace Zelmo::LocaleKeys {

// The level's end and the tutorials.
inline constexpr std::string_view FailReasonTrash = "fail_reason_trash";
// The failure reasons and the tutorial lines are all in Voiced, so rewording one in a table leaves
// its recorded clip saying the old words until that is made again.
inline constexpr std::string_view FailReasonAngry = "fail_reason_angry";
inline constexpr std::string_view FailReasonTimeout = "fail_reason_timeout";
inline constexpr std::string_view TutorTapCone = "tutor_tap_cone";
inline constexpr std::string_view TutorTapBoxChoco = "tutor_tap_box_choco";
inline constexpr std::string_view TutorTapIceCream = "tutor_tap_ice_cream";
inline constexpr std::string_view TutorTapCandyJar = "tutor_tap_candy_jar";
// "doubletap" is one word in the value; a table entry spelled "double_tap" would not be found.
inline constexpr std::string_view TutorDoubletapToTrash = "tutor_doubletap_to_trash";

// Notifications and pop-ups.
inline constexpr std::string_view NotEnoughCoins = "not_enough_coins";
inline constexpr std::string_view LevelLocked = "level_locked";
// Not in Voiced, unlike the two keys above it, so this question is read only.
inline constexpr std::string_view ConfirmSecondIngred = "confirm_second_ingred";
// This key and the three after it carry no screen prefix, so a change to one of their texts shows
// wherever the key is used.
inline constexpr std::string_view Yes = "yes";
inline constexpr std::string_view No = "no";
inline constexpr std::string_view Ok = "ok";
inline constexpr std::string_view Close = "close";
inline constexpr std::string_view AlertGreat = "alert_great";
inline constexpr std::string_view AlertOops = "alert_oops";

// The menu and the upgrade tabs.
inline constexpr std::string_view MenuPlay = "menu_play";
inline constexpr std::string_view MenuTabLevels = "menu_tab_levels";
inline constexpr std::string_view MenuTabKitchen = "menu_tab_kitchen";
inline constexpr std::string_view MenuTabIngredients = "menu_tab_ingredients";
// Separate from HudLevel and LevelTitle: each has its own table entry, and translating one leaves
// the others as they were.
inline constexpr std::string_view MenuLevel = "menu_level";
inline constexpr std::string_view MenuGo = "menu_go";
inline constexpr std::string_view MenuRules = "menu_rules";
// The rule texts have their own keys apart from the fail_reason ones, so a change of wording may
// be needed in both places.
inline constexpr std::string_view MenuRuleNoTrash = "menu_rule_no_trash";
inline constexpr std::string_view MenuRuleNoAngry = "menu_rule_no_angry";
inline constexpr std::string_view MenuRuleTime = "menu_rule_time";
inline constexpr std::string_view MenuUpgrade = "menu_upgrade";
inline constexpr std::string_view MenuMaxedOut = "menu_maxed_out";
inline constexpr std::string_view MenuCookTime = "menu_cook_time";
inline constexpr std::string_view MenuSlots = "menu_slots";
inline constexpr std::string_view MenuPrice = "menu_price";
inline constexpr std::string_view MenuMoreGames = "menu_more_games";
// The value lacks the "menu_" prefix of its neighbours, so a search of the tables by that prefix
// misses it.
inline constexpr std::string_view MoreGamesAd = "more_games_ad";

// The coin store.
inline constexpr std::string_view StoreTitle = "store_title";
inline constexpr std::string_view StoreCoins = "store_coins";
inline constexpr std::string_view StoreCandies = "store_candies";
inline constexpr std::string_view StoreBuyCandies = "store_buy_candies";
inline constexpr std::string_view StoreWatchAd = "store_watch_ad";
inline constexpr std::string_view StoreFreeCoins = "store_free_coins";
inline constexpr std::string_view StoreBestValue = "store_best_value";
// SettingsRestore is a second key with its own entry; a table needs both, as neither falls back to
// the other.
inline constexpr std::string_view StoreRestore = "store_restore";
// The one store key in Voiced, so its text needs a clip in each language.
inline constexpr std::string_view StoreNoVideo = "store_no_video";

// The settings pop-up.
inline constexpr std::string_view SettingsTitle = "settings_title";
inline constexpr std::string_view SettingsMusic = "settings_music";
inline constexpr std::string_view SettingsSound = "settings_sound";
inline constexpr std::string_view SettingsLanguage = "settings_language";
inline constexpr std::string_view SettingsReset = "settings_reset";
// The one settings key in Voiced. Its value begins with the whole of SettingsReset's, which is
// harmless because lookup compares entire keys.
inline constexpr std::string_view SettingsResetConfirm = "settings_reset_confirm";
inline constexpr std::string_view SettingsPrivacy = "settings_privacy";
inline constexpr std::string_view SettingsRestore = "settings_restore";
inline constexpr std::string_view SettingsVoice = "settings_voice";
inline constexpr std::string_view SettingsEffects = "settings_effects";
inline constexpr std::string_view SettingsRelaxed = "settings_relaxed";
inline constexpr std::string_view SettingsSpeed = "settings_speed";
inline constexpr std::string_view SettingsLeftHand = "settings_left_hand";

// The game scene's screens.
inline constexpr std::string_view HudLevel = "hud_level";
inline constexpr std::string_view ObjectiveReady = "objective_ready";
inline constexpr std::string_view ObjectiveGo = "objective_go";
// A fixed line, so it can stand in Voiced with one clip per language, while banner lines with a
// number in them need a clip per value.
inline constexpr std::string_view ObjectiveRelaxed = "objective_relaxed";
inline constexpr std::string_view PauseTitle = "pause_title";
inline constexpr std::string_view PauseResume = "pause_resume";
inline constexpr std::string_view PauseHome = "pause_home";
// This and EndingFail are in Voiced; the ending keys after them are read only.
inline constexpr std::string_view EndingClear = "ending_clear";
inline constexpr std::string_view EndingFail = "ending_fail";
inline constexpr std::string_view EndingNext = "ending_next";
inline constexpr std::string_view EndingReplay = "ending_replay";
inline constexpr std::string_view EndingMenu = "ending_menu";
inline constexpr std::string_view EndingDoubleCoins = "ending_double_coins";
inline constexpr std::string_view EndingEarned = "ending_earned";
inline constexpr std::string_view Loading = "loading";
// GetText returns the text with {0} still in it and the caller puts the number in, so level 7
// reads "LEVEL 7". A translation has to keep the {0} or the number is lost.
inline constexpr std::string_view LevelTitle = "level_title";             // "LEVEL {0}"
inline constexpr std::string_view LevelTitleShort = "level_title_short";  // "LV. {0}"
// Followed by an upgrade's id (every kitchenware and ingredient upgrade of the configuration).
inline constexpr std::string_view UpgradeNamePrefix = "upgrade_";

// The grown-ups' gate, the advert's mark, the parents' corner and the break screen.
inline constexpr std::string_view AdLabel = "ad_label";
inline constexpr std::string_view ParentsTitle = "parents_title";
inline constexpr std::string_view ParentsReminder = "parents_reminder";
inline constexpr std::string_view BreakTitle = "break_title";
// Spoken as well as shown, while BreakTitle is only shown.
inline constexpr std::string_view BreakLine = "break_line";

// The size is written by hand: one entry too many fails to compile, but one too few leaves an
// empty view at the end, which a check of the tables would then look up as a key.
// UpgradeNamePrefix is left out because it is only the start of a key: an id such as "cone" would
// give "upgrade_cone", and those ids come from the configuration. The order does not follow the
// declarations throughout; the two level titles stand last.
inline constexpr std::array<std::string_view, 78> All = {
    FailReasonTrash,
    FailReasonAngry,
    FailReasonTimeout,
    TutorTapCone,
    TutorTapBoxChoco,
    TutorTapIceCream,
    TutorTapCandyJar,
    TutorDoubletapToTrash,
    NotEnoughCoins,
    LevelLocked,
    ConfirmSecondIngred,
    Yes,
    No,
    Ok,
    Close,
    AlertGreat,
    AlertOops,
    MenuPlay,
    MenuTabLevels,
    MenuTabKitchen,
    MenuTabIngredients,
    MenuLevel,
    MenuGo,
    MenuRules,
    MenuRuleNoTrash,
    MenuRuleNoAngry,
    MenuRuleTime,
    MenuUpgrade,
    MenuMaxedOut,
    MenuCookTime,
    MenuSlots,
    MenuPrice,
    MenuMoreGames,
    MoreGamesAd,
    StoreTitle,
    StoreCoins,
    StoreCandies,
    StoreBuyCandies,
    StoreWatchAd,
    StoreFreeCoins,
    StoreBestValue,
    StoreRestore,
    StoreNoVideo,
    SettingsTitle,
    SettingsMusic,
    SettingsSound,
    SettingsLanguage,
    SettingsReset,
    SettingsResetConfirm,
    SettingsPrivacy,
    SettingsRestore,
    SettingsVoice,
    SettingsEffects,
    SettingsRelaxed,
    SettingsSpeed,
    SettingsLeftHand,
    HudLevel,
    ObjectiveReady,
    ObjectiveGo,
    ObjectiveRelaxed,
    PauseTitle,
    PauseResume,
    PauseHome,
    EndingClear,
    EndingFail,
    EndingNext,
    EndingReplay,
    EndingMenu,
    EndingDoubleCoins,
    EndingEarned,
    Loading,
    AdLabel,
    ParentsTitle,
    ParentsReminder,
    BreakTitle,
    BreakLine,
    LevelTitle,
    LevelTitleShort,
};

// The texts a child hears as well as reads (each has a clip per language under the voice folder,
// made by tools/voice). The objective banner's formatted lines have one clip per value the level
// configuration reaches, named by KCICObjectiveText.
inline constexpr std::array<std::string_view, 16> Voiced = {
    TutorTapCone, TutorTapBoxChoco, TutorTapIceCream,     TutorTapCandyJar, TutorDoubletapToTrash, ObjectiveRelaxed,
    EndingClear,  EndingFail,       FailReasonTrash,      FailReasonAngry,  FailReasonTimeout,     NotEnoughCoins,
    StoreNoVideo, LevelLocked,      SettingsResetConfirm, BreakLine,
};

}  // namespace Zelmo::LocaleKeys
