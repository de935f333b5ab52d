/*
 * Defines the numbered log channels and, through PD_ENUM_NAMES, pairs each enumerator with its
 * text under the type name "Game.Channel". The enum and the name list are written separately, so
 * adding, renaming or removing a channel means editing both.
 */
#pragma once
// The log channels of the game: one per area. The logger enables and compares
// channels by their names, so the names matter as much as the values.
#include "engine/Core/EnumNames.h"

namespace game {

// The values run from 0 to 35 without a gap. Each is written out, so reordering the lines or
// inserting one leaves the other channels' numbers as they are.
enum class Channel : int {
  // Being zero, this is also what a value-initialized Channel{} holds, so such a value can't be
  // told from a deliberate choice of Exception.
  Exception = 0,
  Error = 1,
  Test = 2,
  Start = 3,
  Core = 4,
  Log = 5,
  Audio = 6,
  Parse = 7,
  State = 8,
  Hud = 9,
  Bundle = 10,
  Window = 11,
  Debug = 12,
  Config = 13,
  Restaurant = 14,
  Storage = 15,
  Payment = 16,
  Localization = 17,
  Tutorial = 18,
  LiveOps = 19,
  DateTime = 20,
  AnalyticEvents = 21,
  CloudServices = 22,
  Facebook = 23,
  Ads = 24,
  GooglePlayLogin = 25,
  AttributionSDK = 26,
  Notification = 27,
  UI = 28,
  Map = 29,
  PurchaseDeal = 30,
  TutorialHint = 31,
  Transaction = 32,
  PerformanceTuning = 33,
  DynamicDifficultyAdjustment = 34,
  // The highest value in use; 36 is the next free one.
  Tournament = 35
};

}  // namespace game

// Placed after the namespace closes, hence the full game:: qualification. The texts are plain
// literals: renaming the enumerator Hud, for example, would not change the text "Hud" paired with
// 9.
PD_ENUM_NAMES(game::Channel, "Game.Channel", {"Exception", game::Channel::Exception},
              {"Error", game::Channel::Error}, {"Test", game::Channel::Test}, {"Start", game::Channel::Start},
              {"Core", game::Channel::Core}, {"Log", game::Channel::Log}, {"Audio", game::Channel::Audio},
              {"Parse", game::Channel::Parse}, {"State", game::Channel::State}, {"Hud", game::Channel::Hud},
              {"Bundle", game::Channel::Bundle}, {"Window", game::Channel::Window},
              {"Debug", game::Channel::Debug}, {"Config", game::Channel::Config},
              {"Restaurant", game::Channel::Restaurant}, {"Storage", game::Channel::Storage},
              {"Payment", game::Channel::Payment}, {"Localization", game::Channel::Localization},
              {"Tutorial", game::Channel::Tutorial}, {"LiveOps", game::Channel::LiveOps},
              {"DateTime", game::Channel::DateTime}, {"AnalyticEvents", game::Channel::AnalyticEvents},
              {"CloudServices", game::Channel::CloudServices}, {"Facebook", game::Channel::Facebook},
              {"Ads", game::Channel::Ads}, {"GooglePlayLogin", game::Channel::GooglePlayLogin},
              {"AttributionSDK", game::Channel::AttributionSDK},
              {"Notification", game::Channel::Notification}, {"UI", game::Channel::UI},
              {"Map", game::Channel::Map}, {"PurchaseDeal", game::Channel::PurchaseDeal},
              {"TutorialHint", game::Channel::TutorialHint}, {"Transaction", game::Channel::Transaction},
              {"PerformanceTuning", game::Channel::PerformanceTuning},
              {"DynamicDifficultyAdjustment", game::Channel::DynamicDifficultyAdjustment},
              {"Tournament", game::Channel::Tournament})
