#pragma once

class MipSet;

// A picture drawn through a waving grid. The grid and its drawing join it
// with the looks.
class WavyImage {
public:
  WavyImage();

  // The copies of the picture at halving resolutions; shared, not owned.
  void setMipSet(MipSet *mipSet) { m_mipSet = mipSet; }
  MipSet *getMipSet() const { return m_mipSet; }
  // The picture's bounds in pixels about the centre at scale 1; false when
  // it has none.
  bool getBounds(int &left, int &top, int &right, int &bottom) const;
  // Makes the deformation grid when there is none yet.
  void ensureMesh();

private:
  MipSet *m_mipSet = nullptr;
};
