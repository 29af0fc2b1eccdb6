#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "entity/looks/BonePose.h"
#include "maths/FloatMatrix.h"

class ElementEntity;
class FloatMatrix;
class IndexedCellColours;
class Matrix;
class Bone;
class BoneCell;
class Skeleton;
class SkeletonRig;

// One entity's pose of a shared skeleton: a BonePose per bone, written by
// the animation players every frame. The cell poses and their drawing join
// it with the cell looks. Nodes and cells each sit in one block in tree
// order (each node before its children), so posing walks memory in order.
class alignas(64) SkeletonPose {
public:
  explicit SkeletonPose(Skeleton *skeleton);
  // Deep copy of the tree with its values; the skeleton is shared.
  SkeletonPose(const SkeletonPose &other);
  SkeletonPose &operator=(const SkeletonPose &) = delete;
  ~SkeletonPose();

  Skeleton *getSkeleton() const { return m_skeleton; }
  // The skeleton's levels; 2 without a skeleton, as for one without cells.
  int getMinMipLevel() const;
  int getMaxMipLevel() const;
  // None when the skeleton has no root.
  BonePose *getRoot() const { return m_root; }
  // The first node, each before its children, whose bone has the name.
  BonePose *findBone(const std::string &name) const;
  // The first cell pose, in the same order, whose picture has the name.
  CellPose *findCell(const std::string &pictureName) const;
  // Every cell pose by ascending draw order (equal orders in any order).
  void getSortedCellPoses(std::vector<CellPose *> &cells) const;
  // The same list, kept with the pose: drawing every frame copies nothing.
  const std::vector<CellPose *> &getSortedCellPoses() const { return m_sortedCells; }
  // Node values of a pose of the same skeleton.
  void copyValuesFrom(const SkeletonPose &other);
  // A pose that is only blended from keeps what the blend reads (turns,
  // offsets, cell colours and scales) and leaves its matrices and points
  // as they were, unless it must place prints for an entity.
  void setValuesOnly(bool valuesOnly) { m_valuesOnly = valuesOnly; }
  bool isValuesOnly() const { return m_valuesOnly; }

  // For a caller that poses many poses in turn, each a block of its own
  // far from the last: asked for a pose or two ahead, the lines the pass
  // will read arrive while the poses before it are posed, instead of one
  // wait after another. prefetchSelf asks for the pose's own lines without
  // reading them; prefetchBlock reads them and asks for the node and cell
  // lines a pass like the last one would write.
  void prefetchSelf() const {
    const char *self = reinterpret_cast<const char *>(this);
    for (size_t line = 0; line < sizeof(SkeletonPose); line += 64)
      __builtin_prefetch(self + line, 1);
  }
  void prefetchBlock() const;

  // The ways of posing; frame is the root's parent tip frame.
  void setRestPose(IndexedCellColours *colours, const FloatMatrix &frame);
  void animate(IndexedCellColours *colours, const FloatMatrix &frame, int index, float time, float previousTime,
               ElementEntity *entity);
  void crossFade(IndexedCellColours *colours, const FloatMatrix &frame, const BonePose &snapshot, int index,
                 float time, float fraction);
  void blend(const SkeletonPose &a, const SkeletonPose &b, float weight);

  // The level the first cell with a picture (depth-first) shows at that
  // drawing scale; -1 when no cell has one.
  int cellFrameForSize(float scale) const;
  // Makes the size-dependent cells show their frames for that scale.
  void selectCellFramesBySize(float scale);
  // Brings a frame into the levels of that same first picture; a pose
  // without one leaves it as it is.
  void clampSizeFrame(int &frame) const;
  // Every cell in tree order (not sorted) at its frame for level, white and
  // opaque, through frame.
  void drawCells(int level, const Matrix &frame) const;
  // Widens box (left, top, right, bottom in skeleton space) by the quads
  // drawCells would draw on; false when no cell has a picture.
  bool widenByCells(int level, double box[4]) const;

private:
  friend class BonePose;
  friend class CellPose;

  // What the last pass worked out for the cells whose colour track of its
  // animation never changes: from that animation slot (-1 for none) over
  // that colour table as its stamp says, with their matrices when placed.
  // While a pass finds the same, those cells are passed over untouched.
  struct KeptCells {
    bool valid = false;
    bool placed = false;
    int32_t slot = -1;
    const IndexedCellColours *colours = nullptr;
    uint64_t stamp = 0;
  };
  // What the last animating pass was given, while nothing else has written
  // the pose since: a pass given the same would write every value as it is.
  // Plain, so that passOf can zero it whole and passes compare byte for byte.
  struct LastPass {
    bool valid;
    bool place;
    int32_t index;
    uint32_t time; // bits
    const IndexedCellColours *colours;
    uint64_t stamp;
    uint32_t frame[6]; // bits
  };
  void forgetKeptCells() {
    m_keptCells.valid = false;
    m_lastPass.valid = false;
  }
  // Every node was last written by a placing pass, from m_steadySteps.
  // Another writer keeps the points as they stand first.
  void forgetSteady() {
    if (m_pointsDerived)
      keepPoints();
    m_steady = false;
    m_lastPass.valid = false;
  }
  void keepPoints();
  static LastPass passOf(const IndexedCellColours *colours, const FloatMatrix &frame, int index, float time,
                         bool place);

  // Appends the nodes and cells of the bone's subtree in tree order.
  void collect(const Bone *bone, int parent);
  // Whether the two poses' blocks pair node for node and cell for cell.
  bool pairsWith(const SkeletonPose &other) const;
  // The pose whose root node is that one, when it is.
  static const SkeletonPose *rootOwner(const BonePose &node);
  // The flat passes over the block: each node placed before its children
  // read its tip, its cells with it.
  void animatePass(const IndexedCellColours *colours, const FloatMatrix &frame, int index, float time,
                   float previousTime, ElementEntity *entity, bool place);
  void placeAll(const FloatMatrix &frame, const SkeletonRig::BoneTrack *steps,
                 const SkeletonRig::PlaceTerms *rowTerms, const SkeletonRig::PlaceTerms *changed);
  void animateCell(size_t k, const SkeletonRig::Track &track, const IndexedCellColours *colours, bool slotted,
                   float time, bool place);
  void crossFadePass(const IndexedCellColours *colours, const FloatMatrix &frame, const SkeletonPose &snapshot,
                     int index, float time, float fraction);
  void blendPass(const SkeletonPose &a, const SkeletonPose &b, float weight);
  // Points the nodes and cells at each other by m_parents and m_cellBones.
  void link();
  void sortCells();

  // What every pass reads comes first, in the object's first three lines
  // (the class is aligned to them): a frame poses a thousand of these.
  Skeleton *m_skeleton; // shared with the kind, not owned
  // The skeleton as it stood when the pose was made, in the block's order.
  std::shared_ptr<const SkeletonRig> m_rig;
  std::vector<BonePose> m_bones; // tree order; never resized once linked
  std::vector<CellPose> m_cells; // tree order
  KeptCells m_keptCells;
  LastPass m_lastPass = {};
  bool m_steady = false;
  // The nodes' points are those their matrices give, as a placing pass
  // left them; nothing stores them until another writer comes.
  bool m_pointsDerived = false;
  bool m_valuesOnly = false;
  bool m_makesPrints = false; // some bone of the tree makes ground prints
  // The animation's row of tracks that steady pass placed from.
  const SkeletonRig::BoneTrack *m_steadySteps = nullptr;

  BonePose *m_root = nullptr; // the first node
  std::vector<BonePose::Links> m_links; // each node's, by index
  std::vector<int> m_parents; // each node's parent's index, -1 for the root
  std::vector<int> m_cellBones; // each cell's node's index
  std::vector<BonePose *> m_childLinks; // every node's children, node by node
  std::vector<CellPose *> m_treeCells; // m_cells by pointer
  std::vector<CellPose *> m_sortedCells; // the tree's cell poses by draw order
  // Each changing bone's terms for the pass at hand, for a skeleton of
  // more bones than a pass keeps on its stack.
  static const size_t kNearbyBones = 64;
  std::vector<SkeletonRig::PlaceTerms> m_terms;
};
