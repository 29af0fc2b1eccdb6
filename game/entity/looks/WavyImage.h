#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class GridMesh;
class ImageMap;
class ImageMapCell;
class Matrix;
class MipSet;
class NamedCell;

// An entity's picture drawn as a soft, swaying sheet: the picture lies on a
// small grid whose rows slide sideways and whose columns bob up and down,
// each by a sine wave that runs with time. The sheet stays centred on the
// entity.
class WavyImage {
public:
  WavyImage();
  // Same picture and waves, but a random wave time, so copies of one
  // prototype do not sway in step; the mesh is copied only when the source
  // has one and its picture is loaded.
  WavyImage(const WavyImage &other);
  WavyImage &operator=(const WavyImage &) = delete;
  virtual ~WavyImage();

  // Set-up, before the entity gets the image.
  // The picture set of that base name (none when unknown), at its lowest level.
  void setImage(const std::string &name);
  // The copies of the picture at halving resolutions; shared, not owned.
  void setMipSet(MipSet *mipSet) { m_picture = mipSet; }
  MipSet *getMipSet() const { return m_picture; }
  void setGridSize(int columns, int rows);
  void setWave(double rowTimeRate, double rowAmplitude, double rowWaveRate, double columnTimeRate,
               double columnAmplitude, double columnWaveRate, bool taper);
  // Damping taken off every row on top of the taper.
  void setTaperOffset(double offset) { m_taperOffset = offset; }
  // n steps of the wave per third of a time unit; 0 runs it smoothly.
  virtual void setQuantSteps(int n);

  // The wave time cut to whole steps, towards zero; unchanged without steps.
  virtual double quantise(double x) const;

  // The entity's per-frame step.
  void tick(double dt) { update(dt); }
  void update(double dt);
  // Shows that level of the picture; the level already shown changes nothing.
  virtual void setCell(int level);
  void draw(const Matrix &matrix, float alpha);
  void ensureMesh();
  void countImageUse(std::map<MipSet *, int> &uses) const;
  // Widens the box (pixels about the entity's centre at scale 1) by what
  // the sheet covers over one full sway. Leaves the wave time as it was.
  void measureBounds(int &minX, int &minY, int &maxX, int &maxY);


  int getLevel() const { return m_level; }
  double getTime() const { return m_time; }
  int getPointsX() const { return m_pointsX; }
  int getPointsY() const { return m_pointsY; }
  const GridMesh *getMesh() const { return m_mesh.get(); }

private:
  void createMesh();
  // The picture's size in level units at its shown level; false without one.
  bool pictureSize(double &width, double &height) const;
  // Narrows each phase's box (left, top, right, bottom) of its sampled grid
  // (x, y per point, phase by phase) to where the shown cell's covered
  // texels can land; false when the cell has none.
  bool narrowToCoveredTexels(const NamedCell &shown, const std::vector<float> &samples,
                             std::vector<double> &boxes) const;
  // Whether a cell of the grid (x, y per point) has a level top or bottom
  // and a level side: the renderer may blit it as an upright picture.
  bool hasUprightCell(const float *points) const;
  // Texels of the full picture a pixel spans in the triangle of a grid cell
  // with its right angle at corner: texelsAcross along corner to across,
  // texelsDown along corner to down.
  static double texelsPerPixel(const float *corner, const float *across, const float *down, double texelsAcross,
                               double texelsDown);
  // The box of the texels with any alpha in the cell's rectangle widened by
  // reach, in atlas units: 1, 0 when there are none, -1 when not looked at.
  static int coveredTexels(ImageMap &map, const ImageMapCell &cell, double reach, double texels[4]);

protected:
  std::unique_ptr<GridMesh> m_mesh;
  int m_pointsX = 0;
  int m_pointsY = 0;
  MipSet *m_picture = nullptr;
  int m_level = -1;
  double m_time = 0.0;
  double m_rowTimeRate = 10.0;
  double m_rowAmplitude = 0.5;
  double m_rowWaveRate = 10.0;
  double m_columnTimeRate = 13.1;
  double m_columnAmplitude = 0.01;
  double m_columnWaveRate = 10.0;
  bool m_taper = false;
  double m_taperOffset = 0.0;
  int m_quantSteps = 0;
  // Where the last update put each grid point: x, y per point, row by row.
  std::vector<float> m_gridPoints;
};
