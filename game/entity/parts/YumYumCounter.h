#pragma once

// Decides when a player's feed was big enough for a yum-yum: more than one
// and a half times its own area eaten faster than it digests (0.55 of its
// area a second), at most once every 10 seconds.
class ElementEntity;

class YumYumCounter {
public:
  YumYumCounter();
  // A meal of the owner: the eaten entity's area counts.
  void add(ElementEntity &eater, ElementEntity &eaten);
  // The frame's step, while the owner has a body.
  void update(ElementEntity &owner);

  double getAmount() const { return m_amount; }
  double getTimeSinceYumYum() const { return m_timeSinceYumYum; }

private:
  // Area eaten and not yet digested.
  double m_amount = 0.0;
  // Seconds; long ago at first, so the first big feed may speak.
  double m_timeSinceYumYum = 1000.0;
};
