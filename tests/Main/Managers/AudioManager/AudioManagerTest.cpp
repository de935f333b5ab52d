/*
 * Drives the audio service through the channels it keeps under the game view and reads the results
 * back by channel index. Channels 0 to 5 loop and carry music, with 3 to 5 positional, while 6 to
 * 32 play one-shot sounds. The tests start playback, stop it or change mute and volume, then look
 * at the clip, position and flags of the AudioSource at a given index. The order of the channel
 * list is therefore part of the behaviour fixed here, and changing a group's size moves the
 * expected indexes throughout.
 */
#include "Main/Managers/AudioManager/AudioManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Core/EnumNames.h"
#include "engine/Scene/Transform.h"

namespace {

using game::SoundType;

// AudioFixture stops once the service is installed. The steps added here finish its start-up, so a
// test body begins with the 33 channels and the listener in place.
class PresentAudio : public audiotest::AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    Apply();
    audio->Initialize();
  }
};

TEST_F(PresentAudio, ChannelsAndListenerLiveUnderTheGameView) {
  engine::Transform* root = view->GetTransform();
  // 33 channel objects plus the listener's object, which comes last at index 33.
  ASSERT_EQ(root->ChildCount(), 34u);
  for (int i = 0; i < 33; ++i) {
    SCOPED_TRACE(i);
    // Object names count from 1 and channel indexes from 0, so index 0 is "AudioManager1" and
    // index 32 is "AudioManager33".
    EXPECT_EQ(root->GetChild(static_cast<size_t>(i))->GetGameObject()->Name(),
              "AudioManager" + std::to_string(i + 1));
    engine::AudioSource* channel = Channel(i);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->GetGameObject(), root->GetChild(static_cast<size_t>(i))->GetGameObject());
    EXPECT_EQ(channel->Loop(), i < 6);
    // Of the six looping channels, 0 to 2 are flat and 3 to 5 fully spatial; the one-shot channels
    // are flat as well.
    EXPECT_EQ(channel->SpatialBlend(), (i >= 3 && i < 6) ? 1.0f : 0.0f);
    if (i >= 3 && i < 6) {
      EXPECT_EQ(channel->RolloffMode(), engine::AudioRolloffMode::Custom);
      EXPECT_EQ(channel->MaxDistance(), 25.0f);
    }
  }
  EXPECT_EQ(root->GetChild(33)->GetGameObject()->Name(), "AudioListener");
  EXPECT_NE(audio->Listener(), nullptr);

  // The level may carry the listener elsewhere; it comes back under the view.
  engine::Transform* camera = engine::GameObject::Create("Camera")->GetTransform();
  audio->Listener()->GetTransform()->SetParent(camera);
  audio->SetAudioListenerParentDefault();
  EXPECT_EQ(audio->Listener()->GetTransform()->Parent(), root);
}

TEST_F(PresentAudio, TwentySevenSoundsPlayAtOnceAndTheNextIsDropped) {
  std::vector<SoundType> played;
  // Raw values 2 to 29 give 28 different sounds, one more than the 27 one-shot channels. The
  // comparison with EnumName below needs the first 27 of them to have clips named like their
  // enumerators.
  for (int value = 2; value < 2 + 28; ++value) played.push_back(static_cast<SoundType>(value));
  for (SoundType type : played) audio->PlaySound(type);
  for (int i = 0; i < 27; ++i) {
    SCOPED_TRACE(i);
    // Free channels are taken in index order: value 2 lands on channel 6 and value 28 on channel
    // 32.
    EXPECT_EQ(ClipOn(6 + i), engine::EnumName(played[static_cast<size_t>(i)]));
    EXPECT_TRUE(Channel(6 + i)->IsPlaying());
  }
  EXPECT_FALSE(audio->IsPlay(played.back())) << "the 28th finds no free channel";
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ClipOn(i), "") << "sounds never take a looping channel";

  // None is cut off: a frame later every one still plays its own clip, from where it was.
  Frame();
  for (int i = 0; i < 27; ++i) {
    EXPECT_TRUE(Channel(6 + i)->IsPlaying());
    EXPECT_EQ(ClipOn(6 + i), engine::EnumName(played[static_cast<size_t>(i)]));
  }
}

TEST_F(PresentAudio, SevenMusicsFillTheFlatThenThePositionalChannelsThenReplaceTheFirst) {
  const SoundType musics[] = {SoundType::MapBackgroundMusic1,        SoundType::MapBackgroundMusic2,
                              SoundType::CoverBackgroundMusic,       SoundType::BackgroundMusicRestaurant1,
                              SoundType::BackgroundMusicRestaurant2, SoundType::BackgroundMusicRestaurant3,
                              SoundType::ShopBackground};
  // Seven tracks meet six looping channels. The first three take 0 to 2, the next three spill over
  // to 3 to 5 although they have no position, and the seventh replaces the track on channel 0.
  for (SoundType type : musics) audio->PlayMusic(type);
  EXPECT_EQ(ClipOn(0), "ShopBackground");
  EXPECT_EQ(ClipOn(1), "MapBackgroundMusic2");
  EXPECT_EQ(ClipOn(2), "CoverBackgroundMusic");
  EXPECT_EQ(ClipOn(3), "BackgroundMusicRestaurant1");
  EXPECT_EQ(ClipOn(4), "BackgroundMusicRestaurant2");
  EXPECT_EQ(ClipOn(5), "BackgroundMusicRestaurant3");
  EXPECT_FALSE(audio->IsPlay(SoundType::MapBackgroundMusic1));
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Channel(i)->IsPlaying());
  EXPECT_EQ(ClipOn(6), "") << "music never takes a one-shot channel";
}

TEST_F(PresentAudio, StopEndsEveryChannelOfTheTypeAndBringsItHome) {
  audio->PlayMusic(SoundType::PanFrying2);
  // A position sends the music to the first positional channel, 3, even though 1 and 2 are still
  // free. The third call then takes channel 1, so repeating a type adds another playing channel
  // and does not restart the first.
  audio->PlayMusic(SoundType::PanFrying2, {4, 2, 0});
  audio->PlayMusic(SoundType::PanFrying2);
  ASSERT_EQ(ClipOn(0), "PanFrying2");
  ASSERT_EQ(ClipOn(1), "PanFrying2");
  ASSERT_EQ(ClipOn(3), "PanFrying2");
  EXPECT_EQ(Channel(3)->GetTransform()->Position(), engine::Vector3(4, 2, 0));
  audio->PlaySound(SoundType::KnifeCut);
  EXPECT_TRUE(audio->IsPlay(SoundType::PanFrying2));

  audio->Stop(SoundType::PanFrying2);
  EXPECT_FALSE(audio->IsPlay(SoundType::PanFrying2));
  for (int i : {0, 1, 3}) EXPECT_FALSE(Channel(i)->IsPlaying());
  // Stopping also undoes the move to (4, 2, 0), so the channel does not keep the old place for
  // whatever plays on it next.
  EXPECT_EQ(Channel(3)->GetTransform()->Position(), engine::Vector3(0, 0, 0));
  EXPECT_TRUE(audio->IsPlay(SoundType::KnifeCut));
  audio->StopAll();
  EXPECT_FALSE(audio->IsPlay(SoundType::KnifeCut));
}

TEST_F(PresentAudio, PlacedMusicNeedsAFreePositionalChannel) {
  // Three placed copies of one type fill channels 3, 4 and 5. Unlike unplaced music, a further
  // placed one replaces nothing and is dropped.
  for (int i = 0; i < 3; ++i) audio->PlayMusic(SoundType::Boiling3, {1, 0, 0});
  audio->PlayMusic(SoundType::GrillFrying3, {9, 9, 0});  // all three busy: nothing
  EXPECT_FALSE(audio->IsPlay(SoundType::GrillFrying3));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ClipOn(i), "") << "placed music never takes a flat channel";
}

TEST_F(PresentAudio, SilentAndSoundsWithoutAClipAreNeitherHeardNorReported) {
  audio->PlaySound(SoundType::Silent);
  // The clip itself is checked, not just playback: a silent request must not even assign one to a
  // one-shot channel.
  for (int i = 6; i < 33; ++i) EXPECT_EQ(Channel(i)->Clip(), nullptr);
  EXPECT_EQ(audio->Preload(SoundType::None), nullptr);
  audio->PlaySound(SoundType::None);
  EXPECT_FALSE(Channel(6)->IsPlaying());
  EXPECT_FALSE(Logged("None")) << "no warning about the missing clip";
  // The channel stays free for the next sound.
  audio->PlaySound(SoundType::PopupOpen);
  EXPECT_EQ(ClipOn(6), "PopupOpen");
}

TEST_F(PresentAudio, TheCommonClickClipIsNamedWithCyrillicEs) {
  auto clip = audio->Preload(SoundType::CommonClick);
  ASSERT_NE(clip, nullptr);
  // Both capitals are U+0421, which looks like a Latin C. The clip's name therefore differs from
  // the enumerator's, and retyping this string in Latin letters would break the match.
  EXPECT_EQ(clip->Name(), "\u0421ommon\u0421lick");
  audio->PlaySound(SoundType::CommonClick);
  EXPECT_TRUE(audio->IsPlay(SoundType::CommonClick));
}

TEST_F(PresentAudio, MuteFlagsStayOnTheirGroupAcrossLaterClips) {
  audio->SetMuteMusic(true);
  audio->SetVolumeSounds(0.5f);
  // Each setter reaches its own group only: channels 0 to 5 are muted at volume 1, and 6 to 32
  // stay audible at volume 0.5.
  for (int i = 0; i < 33; ++i) {
    EXPECT_EQ(Channel(i)->Mute(), i < 6);
    EXPECT_FLOAT_EQ(Channel(i)->Volume(), i < 6 ? 1.0f : 0.5f);
  }
  audio->PlayMusic(SoundType::MapBackgroundMusic1);
  audio->PlaySound(SoundType::PopupOpen);
  // Assigning a clip must not reset the flag, so music started while muted stays muted.
  EXPECT_TRUE(Channel(0)->Mute());
  EXPECT_FALSE(Channel(6)->Mute());
  EXPECT_TRUE(audio->MuteMusic());
  EXPECT_FALSE(audio->MuteSounds());

  audio->SetIsMutted(true);  // everything, and nothing stored
  for (int i = 0; i < 33; ++i) EXPECT_TRUE(Channel(i)->Mute());
  EXPECT_FALSE(audio->MuteSounds());
}

TEST_F(PresentAudio, DisposeDestroysTheChannelsAndTheListener) {
  audio->PlaySound(SoundType::PopupOpen);
  audio->Dispose();
  EXPECT_TRUE(audio->Channels().empty());
  EXPECT_EQ(audio->Listener(), nullptr);
  audio->PlaySound(SoundType::PopupOpen);  // no channel: dropped
  EXPECT_FALSE(audio->IsPlay(SoundType::PopupOpen));
  // A second Dispose, with the channels already gone, has to be harmless.
  audio->Dispose();
  Frame();
  // The view's children drop from 34 to 1: the channel objects are gone, while the listener's
  // object outlives its component.
  EXPECT_EQ(view->GetTransform()->ChildCount(), 1u) << "only the emptied listener object stays";
}

}  // namespace
