#pragma once

// The voice of a player creature: the sounds it makes when eaten, hurt, on
// victory and after a big feed, picked by the kind of creature. The plays
// keep a fixed precedence: eaten and victory cut the lighter sounds short,
// a yelp never cuts into the eaten or victory line, and the yum-yum yields
// to all but the yelp, which it silences. Each voice that starts also moves
// the creature's talking mouth.
class ElementEntity;
class SoundEffect;

class PlayerSoundSet {
public:
  PlayerSoundSet();
  virtual ~PlayerSoundSet() = default;

  // One loader per creature kind: each keeps the owner (not owned) and the
  // kind's four effects; a name the effect table lacks leaves that sound out.
  void loadCetus(ElementEntity *owner);
  void loadDragon(ElementEntity *owner);
  void loadGoo(ElementEntity *owner);
  void loadHippo(ElementEntity *owner);
  void loadPaperclip(ElementEntity *owner);
  void loadUfo(ElementEntity *owner);

  virtual void playDamage();
  virtual void playEaten();
  virtual void playVictory();
  // Centred plays at full volume in the middle; otherwise the volume and
  // pan follow the creature on the screen.
  virtual void playYumYum(bool centred);

  ElementEntity *getOwner() const { return m_owner; }
  SoundEffect *getEatenSound() const { return m_eatenSound; }
  SoundEffect *getDamageSound() const { return m_damageSound; }
  SoundEffect *getVictorySound() const { return m_victorySound; }
  SoundEffect *getYumYumSound() const { return m_yumYumSound; }

private:
  void load(ElementEntity *owner, const char *eaten, const char *damage, const char *victory,
            const char *yumYum);
  // Plays the effect; a voice that started moves the owner's talking mouth
  // and, with a prefix, is logged by its file.
  void playAndTalk(SoundEffect *sound, float volume, float pan, const char *logPrefix);

  ElementEntity *m_owner = nullptr;
  SoundEffect *m_eatenSound = nullptr;
  SoundEffect *m_damageSound = nullptr;
  SoundEffect *m_victorySound = nullptr;
  SoundEffect *m_yumYumSound = nullptr;
};
