/*
 * Builds a mesh from JSON, or gives null with the first problem logged. FromText parses the text
 * for Read, which sends its checks through one Reader. Once that reader has failed it stays
 * failed, so the loops stop and most checks need no handling of their own. Read goes in stages,
 * each relying on the one before: fetch the lists, check vertices and triangles, then fill
 * normals, uv, bind poses and weights.
 */
#include "engine/io/MeshFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/io/JsonFile.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

// A reading that stops at the first problem, which it logs.
class Reader {
  public:
    explicit Reader(const std::string& where) : where_(where) {}
    bool ok() const { return ok_; }

    // Returns false in every case, so that a check can end with `return Fail(...)`. Problems after
    // the first are not logged.
    bool Fail(const std::string& problem) {
        if (ok_) Log::Error(where_ + ": " + problem);
        ok_ = false;
        return false;
    }

    // A finite number.
    bool Number(const Json& j, float& out, const std::string& what) {
        if (!j.is_number()) return Fail(what + " must be a number");
        const double d = j.get<double>();
        // Tested as a double, before narrowing: 1e39 is finite here but too large for a float. The
        // limit lies just under the largest float.
        if (!std::isfinite(d) || std::abs(d) > 3.4e38) return Fail(what + " must be a finite number");
        out = float(d);
        return true;
    }

    // An array of n numbers.
    bool Numbers(const Json& j, float* out, size_t n, const std::string& what) {
        if (!j.is_array() || j.size() != n)
            return Fail(what + " must be an array of " + std::to_string(n) + " numbers");
        for (size_t k = 0; k < n; ++k)
            if (!Number(j[k], out[k], what)) return false;
        return true;
    }

    // The array under key, absent (null) when the key is, else a problem unless it is an array of at most
    // max.
    const Json* List(const Json& file, const char* key, size_t max, bool required) {
        auto it = file.find(key);
        if (it == file.end()) {
            if (required) Fail(std::string("'") + key + "' is missing");
            // Null stands for an absent optional list as well as for a failure; ok() tells them
            // apart.
            return nullptr;
        }
        if (!it->is_array()) {
            Fail(std::string("'") + key + "' must be an array");
            return nullptr;
        }
        if (it->size() > max) {
            Fail(std::string("'") + key + "' holds more than " + std::to_string(max) + " entries");
            return nullptr;
        }
        // Points into `file`, so it is valid only while that JSON lives unchanged.
        return &*it;
    }

  private:
    // A reference, so the string must outlive the reader.
    const std::string& where_;
    bool ok_ = true;
};

std::string Text(float v) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    // to_chars writes no terminating zero, so the end it returns marks the length.
    return std::string(buffer, end);
}

bool ReadWeights(Reader& r, const Json& entry, size_t vertex, size_t bones, BoneWeight& out) {
    const std::string what = "weights of vertex " + std::to_string(vertex);
    if (!entry.is_array() || entry.empty() || entry.size() > 4)
        return r.Fail(what + " must be 1 to 4 [bone, weight] pairs");
    float sum = 0.f;
    for (size_t k = 0; k < entry.size(); ++k) {
        float pair[2];
        if (!r.Numbers(entry[k], pair, 2, what)) return false;
        // Checked while still a float, before the cast to int: with 3 bind poses 0, 1 and 2 pass,
        // while 3 and 1.5 are refused.
        if (pair[0] < 0.f || pair[0] >= float(bones) || pair[0] != std::floor(pair[0]))
            return r.Fail(what + ": bone " + Text(pair[0]) + " is not one of the " + std::to_string(bones) +
                          " bind poses");
        if (pair[1] < 0.f) return r.Fail(what + ": a weight must not be negative");
        out.bones[k] = int(pair[0]);
        out.weights[k] = pair[1];
        sum += pair[1];
    }
    if (!(sum > 0.f)) return r.Fail(what + ": the weights add up to 0");
    // Weights that are finite one by one can still overflow together, such as two of 3e38.
    if (!std::isfinite(sum)) return r.Fail(what + ": the weights add up to more than a number holds");
    // Scales the weights to add up to 1: 1 and 3 become 0.25 and 0.75. The sum was checked above,
    // so this cannot divide by zero.
    for (float& w : out.weights)
        w /= sum;
    return true;
}

}  // namespace

std::shared_ptr<Mesh> MeshFile::Read(const Json& file, const std::string& name, const std::string& where) {
    Reader r(where);
    if (!file.is_object()) {
        r.Fail("a mesh must be a JSON object");
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    const Json* vertices = r.List(file, "vertices", kMaxVertices, true);
    const Json* triangles = r.List(file, "triangles", kMaxCorners, true);
    const Json* normals = r.List(file, "normals", kMaxVertices, false);
    const Json* uv = r.List(file, "uv", kMaxVertices, false);
    const Json* bindposes = r.List(file, "bindposes", kMaxVertices, false);
    const Json* weights = r.List(file, "weights", kMaxVertices, false);
    // Past this point `vertices` and `triangles` are not null; the other lists may be.
    if (!r.ok()) return nullptr;

    const size_t count = vertices->size();
    mesh->vertices.resize(count);
    // Writes three floats from the address of x, which relies on x, y and z lying side by side.
    for (size_t i = 0; i < count && r.ok(); ++i)
        r.Numbers((*vertices)[i], &mesh->vertices[i].x, 3, "vertex " + std::to_string(i));
    if (triangles->size() % 3 != 0) r.Fail("'triangles' must hold three corners a triangle");
    // The list is flat: 6 entries make two triangles.
    for (size_t i = 0; i < triangles->size() && r.ok(); ++i) {
        const Json& c = (*triangles)[i];
        // The unsigned test refuses negative numbers and fractions. The comparison is made in 64
        // bits, before the cast, so 4294967296 cannot wrap round to vertex 0.
        if (!c.is_number_unsigned() || c.get<uint64_t>() >= count)
            r.Fail("corner " + std::to_string(i) + " must be a vertex index below " + std::to_string(count));
        else
            mesh->triangles.push_back(uint32_t(c.get<uint64_t>()));
    }
    // Lets the loops below index these lists up to `count`. Bind poses are left out, as they go by
    // bone and not by vertex.
    auto sameCount = [&](const Json* list, const char* key) {
        if (list && list->size() != count)
            r.Fail(std::string("'") + key + "' must hold one entry a vertex (" + std::to_string(count) + ")");
    };
    sameCount(normals, "normals");
    sameCount(uv, "uv");
    sameCount(weights, "weights");
    if (!r.ok()) return nullptr;

    if (normals) {
        mesh->normals.resize(count);
        for (size_t i = 0; i < count && r.ok(); ++i)
            r.Numbers((*normals)[i], &mesh->normals[i].x, 3, "normal " + std::to_string(i));
    } else {
        // Needs the positions and triangles filled in and checked, hence the return above on any
        // problem.
        mesh->RecalculateNormals();
    }
    if (uv) {
        mesh->uv.resize(count);
        for (size_t i = 0; i < count && r.ok(); ++i)
            r.Numbers((*uv)[i], &mesh->uv[i].x, 2, "uv " + std::to_string(i));
    }
    // Must come before the weights, whose bone numbers are checked against the number of bind
    // poses. A mesh with weights but no bind poses therefore fails, unless it has no vertices.
    if (bindposes) {
        mesh->bindposes.resize(bindposes->size());
        for (size_t b = 0; b < bindposes->size() && r.ok(); ++b)
            r.Numbers((*bindposes)[b], &mesh->bindposes[b][0][0], 16, "bind pose " + std::to_string(b));
    }
    if (weights) {
        mesh->boneWeights.resize(count);
        for (size_t i = 0; i < count && r.ok(); ++i)
            ReadWeights(r, (*weights)[i], i, mesh->bindposes.size(), mesh->boneWeights[i]);
    }
    // A problem in the last stages discards the mesh, so a half-filled one is not returned.
    return r.ok() ? mesh : nullptr;
}

std::shared_ptr<Mesh> MeshFile::FromText(std::string_view text, const std::string& name,
                                         const std::string& where) {
    auto j = ParseJson(text, where);
    // ParseJson has already logged why there is no JSON.
    return j ? Read(*j, name, where) : nullptr;
}

}  // namespace engine
