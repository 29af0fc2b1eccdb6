#pragma once

// A drawing plug-in of an entity (the paperclip ball, the saucers, the clay
// goo). The kinds join it with the player looks; copies go through clone so
// the kind stays.
class VisualRep {
public:
  VisualRep();
  virtual ~VisualRep();
  virtual VisualRep *clone() const;

  // 0 idle; other values are the kind's own states.
  int getState() const { return m_state; }
  void setState(int state) { m_state = state; }
  // Whether the representation may not be replaced now.
  virtual bool isBusy() const { return false; }
  // Restarts the representation.
  virtual void hook31() {}
  virtual bool isUfoSide() const { return false; }
  virtual bool isUfoTopDown() const { return false; }
  virtual bool isPaperclipBall() const { return false; }
  // The colour the paperclip ball gives its entity; other kinds leave the
  // values as they are.
  virtual void getColourValues(float &, float &, float &, float &) const {}
  // Bounds in pixels about the centre at scale 1; false when it has none.
  virtual bool getBounds(int &left, int &top, int &right, int &bottom) const;

protected:
  VisualRep(const VisualRep &) = default;
  VisualRep &operator=(const VisualRep &) = default;

private:
  int m_state = 0;
};
