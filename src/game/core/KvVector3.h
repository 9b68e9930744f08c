#pragma once
// A three-component vector as plain floats, for data that is stored (the engine's vector type
// is not part of the save format).
#include "platform/engine/Math.h"

struct KvVector3 {
    float x = 0, y = 0, z = 0;

    KvVector3() = default;
    KvVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    explicit KvVector3(const engine::Vec3& v) : x(v.x), y(v.y), z(v.z) {}

    engine::Vec3 Val() const { return {x, y, z}; }
    void SetVal(const engine::Vec3& v) {
        x = v.x;
        y = v.y;
        z = v.z;
    }
    bool operator==(const KvVector3&) const = default;
};
