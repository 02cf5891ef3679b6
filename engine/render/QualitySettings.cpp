/*
 * Reads and writes the quality options held in the current world's render state. Getters return
 * the stored value, while several setters first bring it into range, so readers need no checks of
 * their own. The state is looked up on each call, so a change affects just the world that is
 * current at that moment.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/render/RenderState.h"

namespace engine {

static QualityState& Q() {
    return RenderState::Current().quality;
}

int QualitySettings::antiAliasing() {
    return Q().antiAliasing;
}
void QualitySettings::SetAntiAliasing(int samples) {
    // Rounds up to the next supported count, then caps at the system maximum: 3 becomes 4, but a
    // maximum of 2 makes it 2. Anything above 4 asks for 8.
    int v = samples <= 1 ? 0 : samples <= 2 ? 2 : samples <= 4 ? 4 : 8;
    Q().antiAliasing = std::min(v, RenderState::Current().system.maxAntiAliasing);
}
ShadowQuality QualitySettings::shadows() {
    return Q().shadows;
}
void QualitySettings::SetShadows(ShadowQuality q) {
    Q().shadows = q;
}
ShadowResolution QualitySettings::shadowResolution() {
    return Q().shadowResolution;
}
void QualitySettings::SetShadowResolution(ShadowResolution r) {
    Q().shadowResolution = r;
}
float QualitySettings::shadowDistance() {
    return Q().shadowDistance;
}
void QualitySettings::SetShadowDistance(float d) {
    Q().shadowDistance = std::max(d, 0.f);
}
int QualitySettings::pixelLightCount() {
    return Q().pixelLightCount;
}
void QualitySettings::SetPixelLightCount(int n) {
    Q().pixelLightCount = std::max(n, 0);
}
int QualitySettings::vSyncCount() {
    return Q().vSyncCount;
}
void QualitySettings::SetVSyncCount(int n) {
    Q().vSyncCount = std::clamp(n, 0, 4);
}
int QualitySettings::masterTextureLimit() {
    return Q().masterTextureLimit;
}
void QualitySettings::SetMasterTextureLimit(int n) {
    Q().masterTextureLimit = std::max(n, 0);
}
float QualitySettings::lodBias() {
    return Q().lodBias;
}
void QualitySettings::SetLodBias(float b) {
    Q().lodBias = b;
}
bool QualitySettings::softParticles() {
    return Q().softParticles;
}
void QualitySettings::SetSoftParticles(bool b) {
    Q().softParticles = b;
}
int QualitySettings::targetFrameRate() {
    return Q().targetFrameRate;
}
void QualitySettings::SetTargetFrameRate(int fps) {
    // Zero and every negative rate collapse to -1, so one value alone means the platform default.
    Q().targetFrameRate = fps <= 0 ? -1 : fps;
}
const std::vector<std::string>& QualitySettings::names() {
    return Q().names;
}
int QualitySettings::GetQualityLevel() {
    return Q().level;
}
void QualitySettings::SetQualityLevel(int level) {
    // Levels are indices into names: with six names, 9 becomes 5 and -2 becomes 0. Only the index
    // changes; the other options keep their values.
    Q().level = std::clamp(level, 0, int(Q().names.size()) - 1);
}

}  // namespace engine
