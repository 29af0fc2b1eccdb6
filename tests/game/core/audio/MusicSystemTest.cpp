/*
 * Drives the music player and the menu's intro loop one update at a time on fake sounds, checking
 * which song is chosen, when it starts or stops and how loud it is. A test sets the allowed songs
 * and the options, then calls update for each simulated step. A song ends only when the test
 * clears its playing flag, and the next update makes the following choice. Starting a song makes a
 * new sound, so the helper for the current song has to be asked again after each start.
 */
#include "AudioTestSupport.h"

#include <algorithm>
#include <cmath>

namespace {

class MusicSystemTest : public AudioFixture {
protected:
  // Creates the player on first use, so calling it after deleteInstance gives one with no earlier
  // song or settings.
  MusicSystem *music() { return MusicSystem::getInstance(); }
  // The state of the song sound made last.
  FakeSoundState &song() { return *sounds->made.back(); }
  // Ends the song that plays, as the stream does when it runs out.
  void endSong() { song().playing = false; }
  // The ids auto-play starts over that many song ends.
  std::vector<int> autoPlayed(int ends) {
    std::vector<int> ids;
    music()->setAutoPlay(true);
    for (int i = 0; i < ends; ++i) {
      // The first update starts a song, the second must leave it alone, and only then is it ended.
      // The helper therefore returns with its last song over and nothing new started.
      music()->update(0.016);
      ids.push_back(music()->getCurrentSongId());
      music()->update(0.016);
      EXPECT_EQ(music()->getCurrentSongId(), ids.back()) << "a playing song is never cut";
      endSong();
    }
    return ids;
  }
  void allow(std::initializer_list<int> ids) {
    music()->clearAllowedSongs();
    for (int id : ids)
      music()->addAllowedSong(id);
    // Without this request, a player set to repeat would stay with its earlier choice.
    music()->requestNewSong(true);
  }
};

TEST_F(MusicSystemTest, TheTablePreloadsEverySongAndNamesThemNeutrally) {
  music();
  // The position in this list is the song id. The public names follow the id and not the file, so
  // id 2 is "song_c" but plays p.ogg.
  const char *files[] = {"a.ogg", "o.ogg", "p.ogg", "l.ogg", "q.ogg", "r.ogg", "s.ogg", "b.ogg"};
  ASSERT_EQ(sounds->preloaded.size(), 8u);
  for (int id = 0; id < 8; ++id)
    EXPECT_EQ(sounds->preloaded[id], soundsFolder() + files[id]);
  EXPECT_EQ(songName(0), "song_a");
  EXPECT_EQ(songName(7), "song_h");
  EXPECT_EQ(songName(-1), "none");
  EXPECT_EQ(songIdFromName("song_c"), 2);
  // Names are matched with case, and an unknown one gives -1.
  EXPECT_EQ(songIdFromName("Song_c"), -1);
}

TEST_F(MusicSystemTest, AutoPlayChoosesAsTheLevelAllows) {
  struct Case {
    const char *name;
    std::vector<int> allowed;
    bool repeat;
  };
  const Case cases[] = {
      {"one song replays", {4}, false},
      {"one song replays with repetition", {4}, true},
      {"two alternate", {2, 5}, false},
      {"repetition replays the first choice", {2, 5}, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MusicSystem::deleteInstance();
    music()->clearAllowedSongs();
    for (int id : c.allowed)
      music()->addAllowedSong(id);
    music()->setRepeatSameSong(c.repeat);
    std::vector<int> ids = autoPlayed(6);
    for (size_t i = 1; i < ids.size(); ++i) {
      // With one song or with repetition each id equals the first. Otherwise neighbours must
      // differ, so songs 2 and 5 give 2, 5, 2, 5 or the reverse.
      if (c.allowed.size() == 1 || c.repeat) {
        EXPECT_EQ(ids[i], ids[0]) << i;
      } else {
        EXPECT_NE(ids[i], ids[i - 1]) << i;
      }
    }
    // This also rules out -1, which would mean that no song was chosen.
    for (int id : ids)
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), id), c.allowed.end());
    // A looping song would never end, and auto-play would never come to its next choice.
    EXPECT_FALSE(song().loop) << "auto-play never loops";
  }
}

TEST_F(MusicSystemTest, ANewRequestLetsOneNewChoiceHappenUnderRepetition) {
  allow({2, 5});
  music()->setRepeatSameSong(true);
  const std::vector<int> first = autoPlayed(3);
  EXPECT_EQ(first[1], first[0]);
  // The request is used up by one choice: if the first run stayed on 2, the second moves to 5 and
  // stays there.
  music()->requestNewSong(true);
  const std::vector<int> after = autoPlayed(3);
  EXPECT_NE(after[0], first[0]);
  EXPECT_EQ(after[1], after[0]);
  EXPECT_EQ(after[2], after[0]);
}

TEST_F(MusicSystemTest, ASongPlayingAtALevelStartGoesOnUntilItEnds) {
  allow({1});
  autoPlayed(1);
  // The helper ended its song, so this update starts song 1 again and it is really playing when
  // the allowed list changes.
  music()->update(0.016);
  ASSERT_EQ(music()->getCurrentSongId(), 1);
  allow({6});
  for (int i = 0; i < 10; ++i)
    music()->update(0.016);
  EXPECT_EQ(music()->getCurrentSongId(), 1);
  endSong();
  music()->update(0.016);
  EXPECT_EQ(music()->getCurrentSongId(), 6);
}

TEST_F(MusicSystemTest, FadesLowerTheSongAndPlayingTheSameSongDoesNotRestartIt) {
  Options::getInstance()->setMusicVolume(1.0);
  music()->playSong(3, true);
  // The factors are multiplied before the curve is applied: 0.7 * 0.75 = 0.525 for song 3 at full
  // setting. Song 0 has 0.93 in place of 0.75.
  const float full = (float)(volumeCurve(0.7 * 0.75));
  EXPECT_FLOAT_EQ(song().volume, full);
  EXPECT_TRUE(song().loop);
  const size_t made = sounds->made.size();
  music()->playSong(3, true);
  EXPECT_EQ(sounds->made.size(), made) << "not restarted";

  music()->fadeOut(0.3);
  for (int i = 0; i < 9; ++i)
    music()->update(0.016);
  // Nine steps are 0.144 s of 0.3 s, so the fade level is 1 - 0.48 = 0.52. The level goes through
  // the curve and then scales the full volume.
  EXPECT_NEAR(song().volume, volumeCurve(1.0 - 9 * 0.016 / 0.3) * full, 1e-5);
  // A second fade starts over from full.
  music()->fadeOut(0.3);
  // A step of zero applies the new fade's volume without moving it forward.
  music()->update(0.0);
  EXPECT_FLOAT_EQ(song().volume, full);
  // 19 steps make 0.304 s and pass the end of the fade; 18 would reach only 0.288 s.
  for (int i = 0; i < 19; ++i)
    music()->update(0.016);
  EXPECT_FALSE(music()->hasSound()) << "freed at the fade's end";
  // The id outlasts the sound, so hasSound and not the id tells whether a song is still held.
  EXPECT_EQ(music()->getCurrentSongId(), 3);

  // Another song during a fade cancels it.
  music()->playSong(0, false);
  music()->fadeOut(0.3);
  music()->playSong(5, false);
  EXPECT_FALSE(music()->isFadingOut());
  music()->fadeOut(0);
  EXPECT_FALSE(music()->hasSound()) << "a fade of 0 stops at once";
}

TEST_F(MusicSystemTest, TheVolumeSettingScalesTheSongs) {
  // Settings close to the ends snap to them: 0.03 gives silence, and 0.995 counts as 1.0.
  Options::getInstance()->setMusicVolume(0.03);
  music()->playSong(0, false);
  EXPECT_FLOAT_EQ(song().volume, 0.0f);
  Options::getInstance()->setMusicVolume(0.995);
  // Unlike the sound effects, a song that is already playing takes on the new volume at once.
  music()->updateVolume();
  EXPECT_DOUBLE_EQ(music()->getVolume(), 1.0);
  EXPECT_FLOAT_EQ(song().volume, (float)volumeCurve(0.7 * 0.93));
}

TEST_F(MusicSystemTest, NothingPlayableStartsNothing) {
  struct Case {
    const char *name;
    std::vector<int> allowed;
  };
  // The ids run from 0 to 7, so 8 is the first one past the table, and -1 is what an unknown name
  // turns into.
  const Case cases[] = {{"empty", {}}, {"unknown names", {-1, -1}}, {"outside the table", {8}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MusicSystem::deleteInstance();
    music()->clearAllowedSongs();
    for (int id : c.allowed)
      music()->addAllowedSong(id);
    music()->setAutoPlay(true);
    for (int i = 0; i < 5; ++i)
      music()->update(0.016);
    EXPECT_FALSE(music()->hasSound());
    EXPECT_EQ(music()->getCurrentSongId(), -1);
  }
}

TEST_F(MusicSystemTest, ASongThatFailsIsLoggedOnceAndSkipped) {
  sounds->badMusic = {"p.ogg"};
  allow({2, 5});
  music()->setAutoPlay(true);
  std::vector<int> played;
  // The song is ended in each round, so each of the 30 updates has to choose again.
  for (int i = 0; i < 30; ++i) {
    music()->update(0.016);
    // A song that fails to load still becomes the current id for that update, which is how the
    // single attempt shows up in the list.
    played.push_back(music()->getCurrentSongId());
    endSong();
  }
  EXPECT_EQ(countLines("Song cannot play " + soundsFolder() + "p.ogg"), 1u);
  EXPECT_NE(std::find(played.begin(), played.end(), 2), played.end()) << "tried once";
  EXPECT_EQ(played.back(), 5);
  EXPECT_EQ(std::count(played.begin(), played.end(), 2), 1);
  // With only failing songs left, nothing more is tried.
  allow({2});
  const size_t made = sounds->made.size();
  for (int i = 0; i < 10; ++i)
    music()->update(0.016);
  // No sound is even created, so a failed song is passed over before loading.
  EXPECT_EQ(sounds->made.size(), made);
}

// The loop's level at fade level L: the curve of 0.7 L times the setting.
TEST_F(MusicSystemTest, TheIntroLoopFadesInAndOut) {
  Options::getInstance()->setMusicVolume(1.0);
  IntroLoop *loop = IntroLoop::getInstance();
  // The factory keeps this record alive, so the reference holds through later stops and restarts.
  FakeSoundState &state = *sounds->made.back();
  EXPECT_EQ(state.path, soundsFolder() + "loop.ogg");
  EXPECT_TRUE(state.loop);
  EXPECT_FALSE(state.playing) << "nothing plays yet";
  loop->play();
  EXPECT_TRUE(state.playing);
  EXPECT_NEAR(state.volume, 0.5519, 1e-4);
  loop->play();
  EXPECT_EQ(state.starts, 1) << "a sounding loop is not started again";

  loop->fadeOut(0.5);
  struct Step {
    double step;
    double level;
  };
  // Against a fade of 0.5 s, a step of 0.125 takes off a quarter: 1 to 0.75 to 0.5, and the last
  // 0.25 s reaches 0.
  for (const Step &s : {Step{0.125, 0.75}, Step{0.125, 0.5}, Step{0.25, 0.0}}) {
    loop->update(s.step);
    EXPECT_NEAR(state.volume, volumeCurve(s.level * 0.7), 1e-6) << s.level;
  }
  EXPECT_FALSE(state.playing) << "halted at the fade-out's end";
  EXPECT_FALSE(loop->isFadingOut());

  loop->playFadeIn(1.0);
  EXPECT_TRUE(state.playing);
  EXPECT_FLOAT_EQ(state.volume, 0.0f);
  loop->update(0.5);
  EXPECT_NEAR(state.volume, volumeCurve(0.35), 1e-6);
  // 0.5 + 0.6 = 1.1 s passes the end of the 1 s fade, and the level stops at full instead of
  // rising further.
  loop->update(0.6);
  EXPECT_NEAR(state.volume, 0.5519, 1e-4);
  EXPECT_FALSE(loop->isFadingIn());

  loop->fadeOut(0);
  EXPECT_FALSE(state.playing) << "a fade of 0 halts at once";
  loop->playFadeIn(0);
  EXPECT_TRUE(state.playing);
  EXPECT_NEAR(state.volume, 0.5519, 1e-4);
}

} // namespace
