#pragma once

#include "entity/control/EntityController.h"
#include "maths/Point2D.h"

class ElementPath;

// Moves the entity along a named path of the level, once or in a loop, by
// one of three modes: 0 carries the body along the path by setting its
// velocities, 1 steers at a point a little ahead on the path, 2 steers at
// such a point shifted sideways by the offset the entity started with. Other
// modes move nothing. Near the end of a path that does not loop it finishes,
// stops wanting to drive and, when told so, removes its entity.
class ControllerPathFollow : public EntityController {
public:
  enum Mode { MODE_DRIVE_BODY = 0, MODE_STEER_AHEAD = 1, MODE_STEER_OFFSET = 2 };

  ControllerPathFollow();
  ~ControllerPathFollow() override;

  // Finds the entity's progress over the whole path (and, in mode 2, its
  // sideways offset). The flag is not looked at.
  void initialise(bool flag) override;
  // The priority until finished or at the end; then 0.
  double currentPriority() override;
  void update() override;
  int getType() const override { return TYPE_PATH_FOLLOW; }
  // Shares the path.
  boost::shared_ptr<EntityController> clone() const override;

  virtual void resetRunState();
  virtual void resetPriorities();

  void setPath(const boost::shared_ptr<ElementPath> &path) { m_path = path; }
  void setLoop(bool loop) { m_loop = loop; }
  void setDeleteAtEnd(bool deleteAtEnd) { m_deleteAtEnd = deleteAtEnd; }
  void setMode(int mode) { m_mode = mode; }
  // In entity widths ahead of the progress.
  void setAimAhead(double aimAhead) { m_aimAhead = aimAhead; }
  // Both held to 2..1000: fewer samples never narrow a search, and a level
  // file's huge count would only make every search slow.
  void setStartingPartitions(int partitions);
  void setContinuePartitions(int partitions);
  // The progress of the path point nearest the body, searched near the hint
  // first.
  double refineProgress(double hint, int partitions) const;

  const boost::shared_ptr<ElementPath> &getPath() const { return m_path; }
  bool getLoop() const { return m_loop; }
  bool getDeleteAtEnd() const { return m_deleteAtEnd; }
  int getMode() const { return m_mode; }
  double getAimAhead() const { return m_aimAhead; }
  int getStartingPartitions() const { return m_startingPartitions; }
  int getContinuePartitions() const { return m_continuePartitions; }
  double getProgress() const { return m_progress; }
  void setProgress(double progress) { m_progress = progress; }
  double getSideOffset() const { return m_sideOffset; }
  bool isFinished() const { return m_finished; }

private:
  ControllerPathFollow(const ControllerPathFollow &) = default;

  // 0 without a path or polyline.
  double pathLength() const;
  void updateDriveBody(double length);
  void updateSteerAhead(double length);
  void updateSteerOffset(double length);
  // Without loop: within 40 units of the end counts as the end.
  bool nearEnd(double length) const;
  // progress + aimAhead widths, wrapped on a looping path.
  double aimProgress(double length) const;
  void drawAimLine(const Point2D &aim) const;

  boost::shared_ptr<ElementPath> m_path;
  double m_progress = 0.0;
  double m_sideOffset = 0.0;
  bool m_finished = false;
  double m_aimAhead = 1.0;
  int m_startingPartitions = 10;
  int m_continuePartitions = 10;
  bool m_loop = false;
  bool m_deleteAtEnd = false;
  int m_mode = MODE_DRIVE_BODY;
};
