#pragma once

#include <list>
#include <string>
#include <vector>

#include "maths/Point2D.h"

class Font;

namespace PGUI {

class CanvasScaler;
class Transition;
struct InputEvent;

// The base of every visible thing: the root, every screen and dialog, every
// widget. Windows form one tree; a window knows its parent and keeps its
// children in a list whose front is the top of the stacking order. Children,
// parent and font are not owned.
//
// Pixel values are relative to the parent's content origin. Below a window
// that has a canvas scaler they are canvas units of that scaler; elsewhere
// they are screen pixels. Each pair of pixel and relative values (offset x,
// offset y, width, height) has a flag saying which one is the master when the
// parent's size changes.
class Window {
public:
  // Alignment values, the same numbering for both axes.
  enum { ALIGN_LEFT = 0, ALIGN_RIGHT = 1, ALIGN_TOP = 2, ALIGN_BOTTOM = 3, ALIGN_CENTRE = 4 };
  // Hit shapes.
  enum { HIT_RECT = 0, HIT_CIRCLE = 1, HIT_OWN_RECT = 2 };

  // The scaler to use (null for none); widgets pass their parent's so that
  // their conversions work before they are added.
  explicit Window(CanvasScaler *scaler = nullptr);
  Window(const Window &) = delete;
  Window &operator=(const Window &) = delete;

  // Conversions between fractions and pixels of the parent or of this window.
  virtual int relXToParentPixels(double x);
  virtual int relYToParentPixels(double y);
  virtual int relWidthToParentPixels(double w);
  virtual int relHeightToParentPixels(double h);
  virtual double parentPixelsToRelX(int x);
  virtual double parentPixelsToRelY(int y);
  virtual double parentPixelsToRelWidth(int w);
  virtual double parentPixelsToRelHeight(int h);
  virtual int relXToPixels(double x);
  virtual int relYToPixels(double y);
  virtual int relWidthToPixels(double w);
  virtual int relHeightToPixels(double h);
  virtual double pixelsToRelX(int x);
  virtual double pixelsToRelY(int y);
  virtual double pixelsToRelWidth(int w);
  virtual double pixelsToRelHeight(int h);
  virtual int parentToLocalX(int x);
  virtual int parentToLocalY(int y);
  virtual int localToParentX(int x);
  virtual int localToParentY(int y);
  virtual int parentToScreenX(int x);
  virtual int parentToScreenY(int y);
  virtual int getScreenX();
  virtual int getScreenY();
  // The origin handed to the children.
  virtual int getContentScreenX();
  virtual int getContentScreenY();
  virtual void setRelativePosition(double x, double y);
  virtual void setPixelX(int x);
  virtual void setPixelY(int y);
  virtual void setParent(Window *parent);
  // List insertion only; always-on-top children stay in front.
  virtual void insertChildOnTop(Window *child);
  virtual void insertChildAtBottom(Window *child);
  virtual bool isInputBlocked();
  virtual bool anyChildContainsPoint(int x, int y);
  virtual bool anyChildActive();
  virtual void onTransitionFinished(bool endsVisible);
  virtual void bringChildToFront(Window *child);
  virtual void sendChildToBack(Window *child);
  virtual void logLocalPoint(int x, int y);
  // Filled triangles in screen pixels for the focus highlight.
  virtual void drawHorizontalArrow(double tipX, double tipY, double length, double width,
                                   bool pointsRight, double r, double g, double b, double a);
  virtual void drawVerticalArrow(double tipX, double tipY, double width, double length,
                                 bool pointsDown, double r, double g, double b, double a);
  virtual void updateViewOrigin();
  virtual void updateSelf();
  virtual void updateChildren();
  virtual ~Window();
  virtual void setDimBackground(bool dim);

  // Canvas scaling.
  virtual void propagateCanvasScaler();
  virtual void inheritCanvasScaler(CanvasScaler *scaler);
  virtual CanvasScaler *getCanvasScaler();
  virtual void createCanvasScaler(int width, int height);
  virtual float canvasToScreenXf(float x);
  virtual float canvasToScreenYf(float y);
  virtual int canvasToScreenX(int x);
  virtual int canvasToScreenY(int y);
  virtual float screenToCanvasXf(float x);
  virtual float screenToCanvasYf(float y);
  virtual int screenToCanvasX(int x);
  virtual int screenToCanvasY(int y);
  virtual float canvasToScreenLengthF(float length);
  virtual int canvasToScreenLength(int length);
  virtual float screenToCanvasLengthF(float length);
  virtual int screenToCanvasLength(int length);

  virtual void setHitCircle(int centreX, int centreY, int radius);
  virtual void setHitRect(int x1, int y1, int x2, int y2);
  virtual void setRouteMouseToSubtree(bool route);
  virtual void setParentScreenPosition(int x, int y);
  virtual void setParentPixelSize(int width, int height);
  virtual void setRelativeSize(double width, double height);
  virtual void setRelativeWidth(double width);
  virtual void setRelativeHeight(double height);
  virtual void setPixelSize(int width, int height);
  virtual void setPixelWidth(int width);
  virtual void setPixelHeight(int height);
  virtual void setRelativeOffset(double x, double y);
  virtual void setRelativeOffsetX(double x);
  virtual void setRelativeOffsetY(double y);
  virtual void setPixelOffset(int x, int y);
  virtual void setPixelOffsetX(int x);
  virtual void setPixelOffsetY(int y);
  virtual void centreHorizontallyOnScreen();
  virtual void centreVerticallyOnScreen();
  virtual int getPixelX();
  virtual int getPixelY();
  virtual int getPixelWidth();
  virtual int getPixelHeight();
  virtual int getParentScreenX();
  virtual int getParentScreenY();
  virtual int getParentPixelWidth();
  virtual int getParentPixelHeight();
  virtual double getRelativeX();
  virtual double getRelativeY();
  virtual double getRelativeWidth();
  virtual double getRelativeHeight();
  // Content rectangle in the parent's screen space.
  virtual int getContentLeft();
  virtual int getContentRight();
  virtual int getContentTop();
  virtual int getContentBottom();

  // View range mapped onto the content rectangle.
  virtual void setViewMinX(double x);
  virtual void setViewMaxX(double x);
  virtual void setViewMinY(double y);
  virtual void setViewMaxY(double y);
  virtual double getViewMinX();
  virtual double getViewMaxX();
  virtual double getViewMinY();
  virtual double getViewMaxY();
  virtual int viewToScreenX(double x);
  virtual int viewToScreenXInt(int x);
  virtual int viewToScreenY(double y);
  virtual int viewToScreenYInt(int y);
  virtual float viewToScreenXf(double x);
  virtual float viewToScreenYf(double y);
  virtual double viewLengthToPixelsX(double length);
  virtual double viewLengthToPixelsY(double length);
  virtual int screenToViewX(double x);
  virtual int screenToViewY(double y);
  virtual int pixelToViewX(double x);
  virtual int pixelToViewY(double y);
  virtual Point2D getMouseViewPosition();
  virtual Point2D parentPointToView(int x, int y);

  // Opacities, each clamped to 0..1.
  virtual void setAlpha(double alpha);
  virtual double getAlpha();
  virtual void setEffectiveAlpha(double alpha);
  virtual double getEffectiveAlpha();

  // Tooltip.
  virtual void startHover();
  virtual void stopHover();
  virtual void updateTooltipTimer();
  virtual void showTooltip();
  virtual void setTooltip(bool hasTooltip, std::string text);
  virtual void setTooltipDelay(double seconds);

  virtual Font *getFont();
  virtual void setFontByIndex(int index);
  virtual void setFont(Font *font);

  virtual void setOffsetRelativeFlags(bool x, bool y);
  virtual void setSizeRelativeFlags(bool width, bool height);
  virtual void setAlignment(int horizontal, int vertical);
  virtual int getHorizontalAlignment();
  virtual int getVerticalAlignment();
  virtual void setRaiseOnClick(bool raise);
  virtual void setMouseTransparent(bool transparent);
  virtual void setModal(bool modal);
  virtual Window *getParent();

  // The tree.
  virtual void addChild(Window *child);
  virtual void removeChild(Window *child);
  virtual void addChildAtBottom(Window *child);
  // Takes the window out of its parent now and deletes it when the manager's
  // update of the tree is over, so that a hook or a listener may close its
  // own window or a sibling while the tree is being walked.
  virtual void deleteLater();
  // Reorders wait for the end of this window's update.
  virtual void queueBringToFrontByName(std::string name);
  virtual void queueBringToFront(Window *child);
  virtual void queueSendToBackByName(std::string name);
  virtual void queueSendToBack(Window *child);
  virtual void applyQueuedReorders();

  // Hit testing; points are in the parent's local space.
  virtual bool containsPoint(int x, int y);
  virtual bool containsPointF(double x, double y);
  virtual bool containsScreenPoint(int x, int y);
  virtual double distanceToCentre(int x, int y);

  // Takes ownership; null clears.
  virtual void setTransition(Transition *transition);
  virtual Transition *getTransition();

  virtual void drawAfterChildren();
  virtual void drawLast();
  virtual void update();
  virtual void draw();

  virtual Window *childAtPoint(int x, int y);
  virtual void collectWindowsAtPoint(int x, int y, std::list<Window *> &windows);
  virtual Window *deepestWindowAtPoint(int x, int y);

  // Mouse routing; coordinates arrive in the parent's space.
  virtual void onMouseMove(int x, int y, int button, bool moved);
  virtual void onMouseDrag(int x, int y, int button, bool moved);
  virtual void onMouseEnter(int x, int y, bool buttonHeld);
  virtual void onMouseLeave(int x, int y, bool buttonHeld);
  virtual void onMouseDown(int x, int y, int button);
  virtual void onMouseUpInside(int x, int y, int button);
  virtual void onMouseUpOutside(int x, int y, int button);
  virtual void routeMouseUp(int x, int y, int button, std::list<Window *> &windows);
  virtual void onMouseUp(int x, int y, int button);
  virtual void onMouseReleasedOver(int x, int y, int button);

  virtual void onActivated();
  virtual void onDeactivated();
  virtual void onShown();
  virtual void onHidden();
  // Every event the console does not take, passed down to the active children.
  virtual void onKey(InputEvent &event);
  virtual bool isDragScrolling();

  virtual bool isPressed();
  virtual void activateWithAncestors();
  virtual void setActive(bool active);
  virtual bool isActive();
  virtual void setVisible(bool visible);
  virtual bool isVisible();
  virtual void setDrawn(bool drawn);
  virtual void setAlwaysOnTop(bool onTop);
  virtual bool isAlwaysOnTop();
  virtual void setAlwaysActive(bool alwaysActive);
  virtual bool isAlwaysActive();

  virtual void setName(std::string name);
  virtual std::string getName();
  // Direct children only.
  virtual Window *findChildByName(std::string name);
  virtual bool setChildVisibleByName(std::string name, bool visible);

  // Gamepad navigation hooks.
  virtual bool isNavigable();
  virtual void setFocusPriority(int priority);
  virtual int getFocusPriority();
  virtual int getBackPriority();
  virtual void collectNavigableWidgets(std::list<Window *> &widgets);
  virtual bool routesStickToSelf();
  virtual bool consumesBackButton();
  virtual void onFocusPress();
  virtual void onFocusBack();
  virtual void onStickUp();
  virtual void onStickDown();
  virtual void onStickLeft();
  virtual void onStickRight();
  virtual void drawFocusHighlight(double phase);
  virtual bool isEngaged();
  virtual void onFocusLost();
  virtual void firePendingClicks();
  virtual bool firePendingClickInChildren();
  virtual bool firePendingClick();

  virtual void layout();
  virtual void updateEffectiveAlpha();
  virtual void onExtraHook();

  // Plain accessors.
  const std::list<Window *> &getChildren() const { return m_children; }
  bool wasActiveAtLastUpdate() const { return m_activeAtLastUpdate; }
  bool wasVisibleAtLastUpdate() const { return m_visibleAtLastUpdate; }
  bool isDrawn() const { return m_drawn; }
  bool isHovered() const { return m_hovered; }
  bool isModal() const { return m_modal; }
  bool isMouseTransparent() const { return m_mouseTransparent; }
  bool isRaiseOnClick() const { return m_raiseOnClick; }
  bool isRouteMouseToSubtree() const { return m_routeMouseToSubtree; }
  bool isDimBackground() const { return m_dimBackground; }
  bool isAutoSize() const { return m_autoSize; }
  bool ownsCanvasScaler() const { return m_ownsScaler; }
  bool hasTooltip() const { return m_hasTooltip; }
  bool isTooltipShowing() const { return m_tooltipShowing; }
  bool isHovering() const { return m_hovering; }
  double getTooltipTimer() const { return m_tooltipTimer; }
  double getTooltipDelay() const { return m_tooltipDelay; }
  const std::string &getTooltipText() const { return m_tooltipText; }
  double getPressedTime() const { return m_pressedTime; }
  double getMouseRelX() const { return m_mouseRelX; }
  double getMouseRelY() const { return m_mouseRelY; }
  double getRelativeOffsetX() const { return m_relOffsetX; }
  double getRelativeOffsetY() const { return m_relOffsetY; }
  int getPixelOffsetX() const { return m_pixelOffsetX; }
  int getPixelOffsetY() const { return m_pixelOffsetY; }
  double getViewOriginX() const { return m_viewOriginX; }
  double getViewOriginY() const { return m_viewOriginY; }
  int getHitShape() const { return m_hitShape; }

protected:
  // Incoming handler coordinates: to canvas units when this window owns a
  // scaler, then to local.
  void toLocalFromParent(int &x, int &y);
  // The child that takes a mouse event at a local point.
  Window *mouseTarget(int x, int y);
  // The pointer as a fraction of this window's size.
  void storeMousePosition(int x, int y);
  // A drag-scrolling window ends the press itself instead of routing.
  bool dragScrollCheck(int button);
  // Hover bookkeeping shared by move and drag.
  void updateChildHover(Window *target, int x, int y, bool buttonHeld);
  double viewToScreenXd(double x);
  double viewToScreenYd(double y);

  Window *m_parent = nullptr;
  Transition *m_transition = nullptr;
  std::string m_name;
  CanvasScaler *m_scaler = nullptr;
  bool m_ownsScaler = false;
  int m_parentScreenX = 0;
  int m_parentScreenY = 0;
  int m_parentPixelWidth = 100;
  int m_parentPixelHeight = 100;
  bool m_offsetXRelative = false;
  bool m_offsetYRelative = false;
  bool m_widthRelative = false;
  bool m_heightRelative = false;
  int m_horizontalAlignment = ALIGN_LEFT;
  int m_verticalAlignment = ALIGN_TOP;
  bool m_raiseOnClick = false;
  bool m_mouseTransparent = false;
  bool m_modal = false;
  bool m_autoSize = true;
  bool m_dimBackground = false;
  double m_relX = 0.0;
  double m_relY = 0.0;
  double m_relWidth = 1.0;
  double m_relHeight = 1.0;
  int m_pixelX = 0;
  int m_pixelY = 0;
  int m_pixelWidth = 100;
  int m_pixelHeight = 100;
  double m_relOffsetX = 0.0;
  double m_relOffsetY = 0.0;
  int m_pixelOffsetX = 0;
  int m_pixelOffsetY = 0;
  double m_viewMinX = 0.0;
  double m_viewMaxX = 0.0;
  double m_viewMinY = 0.0;
  double m_viewMaxY = 0.0;
  double m_viewOriginX = 0.0;
  double m_viewOriginY = 0.0;
  double m_parentEffectiveAlpha = 1.0;
  double m_alpha = 1.0;
  double m_effectiveAlpha = 1.0;
  bool m_hasTooltip = false;
  bool m_tooltipShowing = false;
  bool m_hovering = false;
  double m_tooltipTimer = 0.0;
  double m_tooltipDelay = 0.7;
  double m_tooltipAnchorX = 0.0;
  double m_tooltipAnchorY = 0.0;
  std::string m_tooltipText = "None";
  Font *m_font = nullptr;
  int m_hitShape = HIT_RECT;
  int m_hitCentreX = 0;
  int m_hitCentreY = 0;
  int m_hitRadius = 0;
  int m_hitX1 = 0;
  int m_hitY1 = 0;
  int m_hitX2 = 0;
  int m_hitY2 = 0;
  bool m_routeMouseToSubtree = false;
  double m_mouseRelX = 0.0;
  double m_mouseRelY = 0.0;
  bool m_hovered = false;
  bool m_pressed = false;
  bool m_active = false;
  bool m_activeAtLastUpdate = false;
  bool m_visible = true;
  bool m_visibleAtLastUpdate = true;
  bool m_drawn = true;
  double m_pressedTime = 0.0;
  bool m_alwaysOnTop = false;
  bool m_alwaysActive = false;
  int m_focusPriority = 0;
  std::list<Window *> m_children;
  std::list<Window *> m_raiseQueue;
  std::list<Window *> m_lowerQueue;

private:
  // Changes with every setTransition, so the update can tell whether a
  // finished transition was replaced by its hooks.
  unsigned m_transitionSerial = 0;
  // The children of the running update walk, bottom first.
  std::vector<Window *> m_updateWalk;
};

} // namespace PGUI
