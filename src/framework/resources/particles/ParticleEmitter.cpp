/*
 * Runs one emitter of a particle effect in ticks of 10 ms and draws its live particles. A tick
 * advances the emitter's age, applies the system fields to its centre, updates or deletes the
 * existing particles, and then spawns new ones, which get their first update at once. Parameters
 * are read from tracks by time and pick: picks stored at creation keep a value smooth over a life,
 * while launch values use a new pick per read. initFromDef must run before the other methods,
 * since they rely on the definition and stored picks. Drawing turns track values into render
 * parameters, then into a transform and tint on the shared image.
 */
#include "framework/resources/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/particles/ParticleEmitterDefinition.h"
#include "framework/resources/particles/ParticleSystem.h"

namespace framework {

namespace {

// The picks and random offsets in this code come from the Effects stream, so adding, removing or
// reordering a draw changes the outcome of the draws after it.
double randomNumber() {
    return platform::random(platform::RandomStream::Effects).next();
}

// age / (duration - 1), which divides 0 by 0 for a life of one update; such a life stays at 0.
double timeValue(double age, double duration) {
    // With a duration of 5, ages 0 to 4 give 0, 0.25, 0.5, 0.75 and 1. A random start can make the
    // age fractional: 4.5 gives 1.125, slightly past the end.
    return duration <= 1 ? 0 : age / (duration - 1);
}

// Accepts null so that an error message can still be built for a definition whose type is null.
std::string nameOf(const CEnum* member) {
    return member ? member->name : "null";
}

} // namespace

// The slot's pick is drawn once in initFromDef, so repeated reads follow one curve instead of
// jumping within the key's range.
double ParticleEmitter::systemTrack(const FloatParameterTrack& track, int slot) const {
    return track.evaluate(mSystemTimeValue, mTrackInterp[static_cast<size_t>(slot)]);
}

double ParticleEmitter::freshTrack(const FloatParameterTrack& track) const {
    return track.evaluate(mSystemTimeValue, randomNumber());
}

// The lower bound wins when the bounds cross: an image with 0 frames gives the range 0 to -1, and
// the result is 0.
double ParticleEmitter::clamp(double value, double min, double max) {
    return std::max(std::min(value, max), min);
}

void ParticleEmitter::initFromDef(ParticleEmitterDefinition* emitterDef, ParticleSystem* system) {
    mEmitterDef = emitterDef;
    mParticleSystem = system;
    mSpawnAccum = 0;
    mParticlesSpawned = 0;
    mSystemAge = -1;
    mDead = false;
    mSystemTimeValue = -1;
    mSystemLastTimeValue = -1;
    mSystemCenter = {};
    mParticleList.clear();

    const ParticleEmitterDefinition& def = *emitterDef;
    // Without a system duration the emitter lasts as long as its longest particle at time 0,
    // because a pick of 1 selects the high end of the range.
    double duration = def.mSystemDuration.isSet() ? def.mSystemDuration.evaluate(0, randomNumber())
                                                  : def.mParticleDuration.evaluate(0, 1);
    // NaN needs its own test, since std::max(NaN, 1.0) returns NaN and the age would then never
    // reach the duration.
    mSystemDuration = std::isnan(duration) ? 1 : std::max(duration, 1.0);

    mSystemFieldInterp.clear();
    for (size_t i = 0; i < def.mSystemFields.size(); ++i) {
        double x = randomNumber();
        mSystemFieldInterp.push_back({x, randomNumber()});
    }
    // These picks must exist before the update below, which already reads the spawn tracks.
    for (double& interp : mTrackInterp) {
        interp = randomNumber();
    }
    // Takes the age from -1 to 0, so particles can exist as soon as the emitter is set up.
    update();
}

void ParticleEmitter::update() {
    if (mDead) {
        return;
    }
    const ParticleEmitterDefinition& def = *mEmitterDef;
    bool lastUpdate = false;
    mSystemAge += 1;
    // With a duration of 3 the ages are 0, 1 and 2. The fourth call either wraps to 0 or holds the
    // age at 2 for one closing pass, after which everything is deleted. A loop keeps the picks and
    // the count of launched particles.
    if (mSystemAge >= mSystemDuration) {
        if (def.mParticleFlags.hasFlags(ParticleFlags::SYSTEM_LOOPS)) {
            mSystemAge = 0;
        } else {
            mSystemAge = mSystemDuration - 1;
            lastUpdate = true;
        }
    }
    mSystemTimeValue = timeValue(mSystemAge, mSystemDuration);

    for (size_t i = 0; i < def.mSystemFields.size(); ++i) {
        updateSystemField(def.mSystemFields[i], mSystemTimeValue, i);
    }
    // The index stays put after a deletion because the next particle moves into that place. This
    // pass comes before spawning, as spawnParticle updates its own particle and a later pass would
    // update it twice in one tick.
    for (size_t i = 0; i < mParticleList.size();) {
        if (updateParticle(mParticleList[i])) {
            ++i;
        } else {
            deleteParticle(i);
        }
    }
    updateSpawning();

    if (lastUpdate) {
        deleteAll();
        mDead = true;
        return;
    }
    // Stored last because updateSystemField needs the time of the previous tick to work out how
    // far the centre moves.
    mSystemLastTimeValue = mSystemTimeValue;
}

// Adds the track's change since the last tick rather than its value, so a centre placed by
// setPosition is kept. Only the centre moves here; live particles are not carried along. The index
// pairs a field with its picks in mSystemFieldInterp.
void ParticleEmitter::updateSystemField(const ParticleField& field, double time, size_t index) {
    const std::array<double, 2>& interp = mSystemFieldInterp[index];
    double fx = field.mX.evaluate(time, interp[0]);
    double fy = field.mY.evaluate(time, interp[1]);
    if (field.mFieldType == &ParticleFieldType::SYSTEM_POSITION) {
        mSystemCenter.x += fx - field.mX.evaluate(mSystemLastTimeValue, interp[0]);
        mSystemCenter.y += fy - field.mY.evaluate(mSystemLastTimeValue, interp[1]);
    } else if (field.mFieldType != &ParticleFieldType::INVALID) {
        throw platform::Error("Bad system field type: " + nameOf(field.mFieldType));
    }
}

void ParticleEmitter::updateSpawning() {
    const ParticleEmitterDefinition& def = *mEmitterDef;
    // The rate is per second: 100 adds 1 per tick. What remains after taking out the count is
    // carried over, so fractional rates are not lost.
    mSpawnAccum += systemTrack(def.mSpawnRate, TRACK_SPAWN_RATE) * SECONDS_PER_UPDATE;
    int64_t count = platform::toInt32(mSpawnAccum);
    mSpawnAccum -= static_cast<double>(count);

    int64_t live = static_cast<int64_t>(mParticleList.size());
    int64_t minActive = platform::toInt32(systemTrack(def.mSpawnMinActive, TRACK_SPAWN_MIN_ACTIVE));
    // A negative bound means no bound. The maximum is applied after the minimum and therefore
    // wins: with 3 live, a minimum of 5 asks for 2 particles and a maximum of 4 cuts that to 1.
    if (minActive >= 0 && count < minActive - live) {
        count = minActive - live;
    }
    int64_t maxActive = platform::toInt32(systemTrack(def.mSpawnMaxActive, TRACK_SPAWN_MAX_ACTIVE));
    if (maxActive >= 0 && count > maxActive - live) {
        count = maxActive - live;
    }
    // Counts launches over the emitter's whole run, including particles already gone. Launches cut
    // by this or the other limits are not put back into mSpawnAccum.
    if (def.mSpawnMaxLaunched.isSet()) {
        int64_t maxLaunched = platform::toInt32(systemTrack(def.mSpawnMaxLaunched, TRACK_SPAWN_MAX_LAUNCHED));
        int64_t launched = static_cast<int64_t>(mParticlesSpawned);
        if (count > maxLaunched - launched) {
            count = maxLaunched - launched;
        }
    }
    // The count can be negative here when more particles are live than a limit allows; the loop
    // below then spawns nothing.
    count = std::min(count, static_cast<int64_t>(MAX_LIVE_PARTICLES) - live);
    for (int64_t index = 0; index < count; ++index) {
        spawnParticle(static_cast<int>(index), static_cast<int>(count));
    }
}

// Builds the particle locally, puts it at the front of the list and gives it its first update, so
// it has a valid time when drawn in the same tick. The index and count matter for even spacing,
// and the count must not be 0 there.
Particle& ParticleEmitter::spawnParticle(int index, int spawnCount) {
    const ParticleEmitterDefinition& def = *mEmitterDef;
    const ParticleFlags& flags = def.mParticleFlags;
    Particle p;
    // One pair of picks per field, in field order, because updateParticleField looks them up by
    // the field's index.
    for (size_t i = 0; i < def.mParticleFields.size(); ++i) {
        double x = randomNumber();
        p.mParticleFieldInterp.push_back({x, randomNumber()});
    }
    for (double& interp : p.mParticleInterp) {
        interp = randomNumber();
    }
    // At least one update, and a whole number because of the conversion. The track is read at the
    // emitter's time, so particles launched later can live longer or shorter.
    p.mParticleDuration = std::max(platform::toInt32(freshTrack(def.mParticleDuration)), 1);
    p.mParticleAge =
        flags.hasFlags(ParticleFlags::RANDOM_START_TIME) ? randomNumber() * p.mParticleDuration : 0;
    p.mParticleTimeValue = -1;
    p.mParticleLastTimeValue = -1;
    p.mParticleEmitter = this;

    // Speeds are given per second: 200 becomes 2 pixels per update.
    double speed = freshTrack(def.mLaunchSpeed) * SECONDS_PER_UPDATE;
    double launchAngle = freshTrack(def.mLaunchAngle);
    double angle;
    // Angle 0 points along +y and a quarter turn along +x, as x uses the sine and y the cosine. A
    // circle path takes its place from the emitter's stored pick, so the launch point travels
    // smoothly round the circle.
    if (def.mEmitterType == &ParticleEmitterType::CIRCLE_PATH) {
        angle = systemTrack(def.mEmitterPath, TRACK_EMITTER_PATH) * CIRCLE_FULL + launchAngle;
    } else if (def.mEmitterType == &ParticleEmitterType::CIRCLE_EVEN_SPACING) {
        // Four particles in one tick get 0, 1/4, 1/2 and 3/4 of a turn. CIRCLE_FULL comes first to
        // keep the division in floating point.
        angle = CIRCLE_FULL * index / spawnCount + launchAngle;
    } else if (def.mLaunchAngle.isConstantZero()) {
        // A launch angle left at zero means any direction, not a fixed angle of 0.
        angle = randomNumber() * CIRCLE_FULL;
    } else {
        angle = launchAngle;
    }

    double lx;
    double ly;
    // The circle shapes use the launch angle for the position too, so with a positive radius and
    // speed particles fly straight outwards.
    if (def.mEmitterType == &ParticleEmitterType::CIRCLE ||
        def.mEmitterType == &ParticleEmitterType::CIRCLE_PATH ||
        def.mEmitterType == &ParticleEmitterType::CIRCLE_EVEN_SPACING) {
        double radius = freshTrack(def.mEmitterRadius);
        lx = std::sin(angle) * radius;
        ly = std::cos(angle) * radius;
    } else if (def.mEmitterType == &ParticleEmitterType::BOX) {
        lx = freshTrack(def.mEmitterBoxX);
        ly = freshTrack(def.mEmitterBoxY);
    } else if (def.mEmitterType == &ParticleEmitterType::BOX_PATH) {
        throw platform::Error("Not implemented yet!");
    } else {
        throw platform::Error("Unsupported emitter type '" + nameOf(def.mEmitterType) + "'");
    }
    double skewX = freshTrack(def.mEmitterSkewX);
    double skewY = freshTrack(def.mEmitterSkewY);
    // Both skews use the unskewed offsets: lx 10, ly 20 and skews of 0.5 and 0 give x 20 and y 20.
    // The emitter offset is added afterwards and is not skewed.
    p.mPosition = {mSystemCenter.x + lx + ly * skewX, mSystemCenter.y + ly + lx * skewY};
    p.mVelocity = {std::sin(angle) * speed, std::cos(angle) * speed};
    p.mPosition.x += freshTrack(def.mEmitterOffsetX);
    p.mPosition.y += freshTrack(def.mEmitterOffsetY);

    if (def.mAnimated || def.mAnimationRate.isSet()) {
        p.mImageFrame = 0;
    } else {
        // Picks one cel for the whole life: with 4 frames, 0.6 gives floor(2.4), which is cel 2.
        p.mImageFrame = platform::toInt32(std::floor(randomNumber() * def.mImageFrames));
    }
    if (flags.hasFlags(ParticleFlags::RANDOM_LAUNCH_SPIN)) {
        p.mSpinPosition = randomNumber() * CIRCLE_FULL;
    } else if (flags.hasFlags(ParticleFlags::ALIGN_LAUNCH_SPIN)) {
        p.mSpinPosition = angle;
    } else {
        p.mSpinPosition = 0;
    }
    p.mSpinVelocity = 0;
    p.mOffset = {};

    mParticleList.push_front(std::move(p));
    mParticlesSpawned += 1;
    Particle& spawned = mParticleList.front();
    updateParticle(spawned);
    return spawned;
}

// Returns false when the particle's life is over and the caller should delete it. A duration of 3
// starting at age 0 gives three updates, the first during the spawn, and the fourth call returns
// false.
bool ParticleEmitter::updateParticle(Particle& particle) {
    const ParticleEmitterDefinition& def = *mEmitterDef;
    if (particle.mParticleAge >= particle.mParticleDuration) {
        if (!def.mParticleFlags.hasFlags(ParticleFlags::PARTICLE_LOOPS)) {
            return false;
        }
        // The last time value is kept on a loop, so position fields and the spin angle go back to
        // their starting values instead of adding up with each round.
        particle.mParticleAge = 0;
    }
    double t = timeValue(particle.mParticleAge, particle.mParticleDuration);
    particle.mParticleTimeValue = t;
    // Fields run in definition order and see what earlier ones did. They come before the velocity
    // is added, so an acceleration already counts in this update.
    for (size_t i = 0; i < def.mParticleFields.size(); ++i) {
        updateParticleField(particle, def.mParticleFields[i], t, i);
    }
    particle.mPosition.x += particle.mVelocity.x;
    particle.mPosition.y += particle.mVelocity.y;

    double spinAngleInterp = particle.mParticleInterp[Particle::TRACK_PARTICLE_SPIN_ANGLE];
    // Spin speed is per second, the spin angle track adds its change, and collision spin is per
    // update. evaluateLast gives 0 before the first update, so a track starting at 1.5 adds the
    // full 1.5 then.
    particle.mSpinPosition +=
        def.mParticleSpinSpeed.evaluate(t, particle.mParticleInterp[Particle::TRACK_PARTICLE_SPIN_SPEED]) *
            SECONDS_PER_UPDATE +
        def.mParticleSpinAngle.evaluate(t, spinAngleInterp) -
        def.mParticleSpinAngle.evaluateLast(particle.mParticleLastTimeValue, spinAngleInterp) +
        particle.mSpinVelocity;
    if (def.mAnimationRate.isSet()) {
        throw platform::Error("Not implemented!");
    }
    particle.mParticleLastTimeValue = t;
    particle.mParticleAge += 1;
    return true;
}

void ParticleEmitter::updateParticleField(Particle& particle, const ParticleField& field, double time,
                                          size_t index) {
    const std::array<double, 2>& interp = particle.mParticleFieldInterp[index];
    double fx = field.mX.evaluate(time, interp[0]);
    double fy = field.mY.evaluate(time, interp[1]);
    platform::Point& p = particle.mPosition;
    platform::Point& v = particle.mVelocity;
    const ParticleFieldType* type = field.mFieldType;
    if (type == &ParticleFieldType::ACCELERATION) {
        v.x += fx * SECONDS_PER_UPDATE;
        v.y += fy * SECONDS_PER_UPDATE;
    } else if (type == &ParticleFieldType::FRICTION) {
        // A friction of 0.05 leaves 95% of the velocity after each update.
        v.x *= 1 - fx;
        v.y *= 1 - fy;
    } else if (type == &ParticleFieldType::ATTRACTOR) {
        // Pulls like a spring towards a point given relative to the centre: with fx 0, a particle
        // 50 pixels to the right gets -0.5 added to v.x.
        v.x += (fx - (p.x - mSystemCenter.x)) * SECONDS_PER_UPDATE;
        v.y += (fy - (p.y - mSystemCenter.y)) * SECONDS_PER_UPDATE;
    } else if (type == &ParticleFieldType::MAX_VELOCITY) {
        v.x = clamp(v.x, -fx, fx);
        v.y = clamp(v.y, -fy, fy);
    } else if (type == &ParticleFieldType::VELOCITY) {
        // Moves the particle directly and leaves its own velocity alone, so friction and the
        // velocity limit do not affect this motion.
        p.x += fx * SECONDS_PER_UPDATE;
        p.y += fy * SECONDS_PER_UPDATE;
    } else if (type == &ParticleFieldType::POSITION) {
        p.x += fx - field.mX.evaluate(particle.mParticleLastTimeValue, interp[0]);
        p.y += fy - field.mY.evaluate(particle.mParticleLastTimeValue, interp[1]);
    } else if (type == &ParticleFieldType::GROUND_CONSTRAINT) {
        if (p.y > mSystemCenter.y + fy) {
            const ParticleEmitterDefinition& def = *mEmitterDef;
            p.y = mSystemCenter.y + fy;
            double reflect = def.mCollisionReflect.evaluate(
                time, particle.mParticleInterp[Particle::TRACK_PARTICLE_COLLISION_REFLECT]);
            double spin = def.mCollisionSpin.evaluate(
                              time, particle.mParticleInterp[Particle::TRACK_PARTICLE_COLLISION_SPIN]) /
                          1000;
            // Uses the falling speed, so it must come before v.y is reversed. With v.y 4, a
            // reflect of 0.5 and a collision spin of 100, the spin velocity becomes 0.4 and v.y
            // becomes -2. The spin lasts until another collision replaces it.
            particle.mSpinVelocity = v.y * spin;
            v.x *= reflect;
            v.y = -v.y * reflect;
        }
    } else if (type == &ParticleFieldType::SHAKE) {
        // Takes back the previous shake before adding a new one, so the particle jitters around
        // its path rather than drifting away. An fx of 3 shifts x by up to 3 either way.
        p.x -= particle.mOffset.x;
        p.y -= particle.mOffset.y;
        double u = randomNumber() * 2 - 1;
        double w = randomNumber() * 2 - 1;
        particle.mOffset = {fx * u, fy * w};
        p.x += particle.mOffset.x;
        p.y += particle.mOffset.y;
    } else {
        throw platform::Error("Unsupported field type '" + nameOf(type) + "'");
    }
}

void ParticleEmitter::deleteParticle(size_t index) {
    mParticleList.erase(mParticleList.begin() + static_cast<std::ptrdiff_t>(index));
}

void ParticleEmitter::deleteAll() {
    mParticleList.clear();
}

void ParticleEmitter::setPosition(double x, double y) {
    double dx = x - mSystemCenter.x;
    double dy = y - mSystemCenter.y;
    if (dx == 0 && dy == 0) {
        return;
    }
    // The centre moves even when live particles do not follow, because new particles and
    // centre-based fields use it.
    mSystemCenter = {x, y};
    if (mEmitterDef->mParticleFlags.hasFlags(ParticleFlags::PARTICLES_DONT_FOLLOW)) {
        return;
    }
    for (Particle& particle : mParticleList) {
        particle.mPosition.x += dx;
        particle.mPosition.y += dy;
    }
}

void ParticleEmitter::draw(Graphics2D& g) {
    if (mEmitterDef->mParticleFlags.hasFlags(ParticleFlags::HARDWARE_ONLY)) {
        return;
    }
    for (const Particle& particle : mParticleList) {
        drawParticle(g, particle);
    }
}

void ParticleEmitter::drawParticle(Graphics2D& g, const Particle& particle) {
    // Without an image there is nothing to draw, and the parameters read nothing but tracks.
    if (!mEmitterDef->mImage) {
        return;
    }
    ParticleRenderParams params;
    getRenderParams(particle, params);
    // Works for alpha without a curve too, since getRenderParams computes alpha in every case.
    if (params.mAlpha == 0) {
        return;
    }
    // Only the translation of the current transform is taken over here; its rotation and scale are
    // not read.
    const platform::Matrix& m = g.state().affineMatrix;
    params.mPosX += m.tx;
    params.mPosY += m.ty;
    renderParticle(g, particle, params);
}

bool ParticleEmitter::getRenderParams(const Particle& particle, ParticleRenderParams& params) const {
    const ParticleEmitterDefinition& def = *mEmitterDef;
    double t = particle.mParticleTimeValue;
    const auto& pi = particle.mParticleInterp;
    auto particleTrack = [&](const FloatParameterTrack& track, int slot) {
        return track.evaluate(t, pi[static_cast<size_t>(slot)]);
    };
    double brightness = particleTrack(def.mParticleBrightness, Particle::TRACK_PARTICLE_BRIGHTNESS) *
                        systemTrack(def.mSystemBrightness, TRACK_SYSTEM_BRIGHTNESS);
    // The references write straight into params, so the one loop below fills all four channels.
    struct Channel {
        const FloatParameterTrack& system;
        const FloatParameterTrack& own;
        int systemSlot;
        int ownSlot;
        double override;
        double& value;
        bool& isSet;
        bool always;
    } channels[] = {
        {def.mSystemRed, def.mParticleRed, TRACK_SYSTEM_RED, Particle::TRACK_PARTICLE_RED, mColorOverride.red,
         params.mRed, params.mRedIsSet, false},
        {def.mSystemGreen, def.mParticleGreen, TRACK_SYSTEM_GREEN, Particle::TRACK_PARTICLE_GREEN,
         mColorOverride.green, params.mGreen, params.mGreenIsSet, false},
        {def.mSystemBlue, def.mParticleBlue, TRACK_SYSTEM_BLUE, Particle::TRACK_PARTICLE_BLUE,
         mColorOverride.blue, params.mBlue, params.mBlueIsSet, false},
        // Alpha is computed even when it is not set: a particle whose alpha is 0 is not drawn.
        {def.mSystemAlpha, def.mParticleAlpha, TRACK_SYSTEM_ALPHA, Particle::TRACK_PARTICLE_ALPHA,
         mColorOverride.alpha, params.mAlpha, params.mAlphaIsSet, true},
    };
    for (Channel& c : channels) {
        // An override other than 1 is enough to set a channel. Brightness alone sets none, and
        // renderParticle uses 1 for a channel that is not set.
        c.isSet = c.system.isSet() || c.own.isSet() || c.override != 1;
        if (c.isSet || c.always) {
            c.value = particleTrack(c.own, c.ownSlot) * systemTrack(c.system, c.systemSlot) * c.override *
                      brightness;
        }
    }
    params.mParticleScale = particleTrack(def.mParticleScale, Particle::TRACK_PARTICLE_SCALE);
    params.mParticleScaleIsSet = def.mParticleScale.isSet();
    params.mParticleStretch = particleTrack(def.mParticleStretch, Particle::TRACK_PARTICLE_STRETCH);
    params.mParticleStretchIsSet = def.mParticleStretch.isSet();
    params.mSpinPosition = particle.mSpinPosition;
    params.mSpinPositionIsSet =
        def.mParticleSpinSpeed.isSet() || def.mParticleSpinAngle.isSet() ||
        def.mParticleFlags.hasFlags(ParticleFlags::RANDOM_LAUNCH_SPIN | ParticleFlags::ALIGN_LAUNCH_SPIN);
    params.mPosX = particle.mPosition.x;
    params.mPosY = particle.mPosition.y;
    return true;
}

// Needs an image; drawParticle returns earlier when there is none.
void ParticleEmitter::renderParticle(Graphics2D& g, const Particle& particle,
                                     const ParticleRenderParams& params) {
    const ParticleEmitterDefinition& def = *mEmitterDef;
    ImageInst& image = *def.mImage;
    int frame = particle.mImageFrame;
    if (def.mAnimated) {
        double last = static_cast<double>(def.mImageFrames) - 1;
        // With 4 frames, time 0.5 gives cel 2. Time 1 gives 4, which the clamp brings back to 3,
        // the last cel.
        frame = platform::toInt32(clamp(std::trunc(particle.mParticleTimeValue * def.mImageFrames), 0, last));
    }
    image.setFrame(frame, def.mImageCol, def.mImageRow);

    double w = image.width();
    double h = image.height();
    // Puts the image's middle at the origin first, so that spin and scale work around the middle.
    // The move to the particle's position has to come last, or it would be turned and scaled as
    // well.
    platform::Matrix m = platform::Matrix::translation(-w / 2, -h / 2);
    if (params.mSpinPositionIsSet) {
        m.rotate(params.mSpinPosition);
    }
    if (params.mParticleScaleIsSet) {
        m.scale(params.mParticleScale, params.mParticleScale);
    }
    if (params.mParticleStretchIsSet) {
        m.scale(1, params.mParticleStretch);
    }
    m.translate(params.mPosX, params.mPosY);

    // The image is shared, so the colour switch and all four channels are written for every
    // particle; otherwise the tint of the last one drawn would remain.
    image.useColor = params.mRedIsSet || params.mGreenIsSet || params.mBlueIsSet || params.mAlphaIsSet;
    image.setColor(params.mAlphaIsSet ? params.mAlpha : 1, params.mRedIsSet ? params.mRed : 1,
                   params.mGreenIsSet ? params.mGreen : 1, params.mBlueIsSet ? params.mBlue : 1);

    g.pushState();
    g.setTransform(m);
    g.drawImage(image, 0, 0);
    g.popState();
}

} // namespace framework
