#pragma once
// Moves a position along a path that starts where the object is when the tween starts and runs
// through the given points.
#include <functional>
#include <vector>

#include "platform/tween/Path.h"
#include "platform/tween/TweenCore.h"

namespace tween::detail {

class PathTween final : public TweenCore {
  public:
    using Getter = std::function<engine::Vec3()>;
    using Setter = std::function<void(const engine::Vec3&)>;

    PathTween(Ease ease, Getter getter, Setter setter, std::vector<engine::Vec3> points, float duration,
              PathOptions options);

    const Path& Geometry() const { return _path; }

  protected:
    void CaptureValues() override;
    float SpeedBasedDuration(float speed) const override;
    void Render(float fromPos, float toPos, int cycle, SegmentStart start, bool withCallbacks) override;

  private:
    engine::Vec3 PointAt(float progress, int cycle) const;

    Getter _getter;
    Setter _setter;
    std::vector<engine::Vec3> _waypoints;
    PathOptions _options;
    Path _path;
};

}  // namespace tween::detail
