/*
 * Writes small particle files and runs the scene for set times, checking how many particles live,
 * when the emitter goes and which mistakes are reported.
 */
#include "engine/gfx/ParticleSystem.h"
#include "support/EngineTest.h"
#include "support/Faults.h"

namespace qm {
namespace {

using ParticleTest = EngineTest;

TEST_F(ParticleTest, EmitsForItsDurationThenRemovesItself) {
    write("puff.plist", R"(<plist><dict><key>emissionRate</key><integer>40</integer><key>duration</key><real>0.5</real>
        <key>life</key><real>1</real><key>additive</key><true/><key>gravity</key><string>{0,-9.5}</string>
        <key>startColor</key><string>#FF922B</string></dict></plist>)");
    const Weak<ParticleSystem> emitter = scene().add<ParticleSystem>("puff.plist");
    emitter->setAutoRemoveOnFinish(true);
    // 40 a second for 0.5 s gives 20, and with a life of 1 s the first is still alive at 0.9 s.
    runFor(0.9f);
    EXPECT_NEAR(emitter->getParticleCount(), 20, 1);
    EXPECT_FALSE(emitter->isActive());
    // The last particle, born near 0.5 s, is gone by about 1.5 s, before the 1.6 s reached here.
    runFor(0.7f);
    EXPECT_FALSE(emitter);
}

TEST_F(ParticleTest, MistakesInTheFileAreFaults) {
    write("typo.plist", R"(<plist><dict><key>lifetime</key><real>1</real>
        <key>endColor</key><string>red</string></dict></plist>)");
    ExpectedFaults faults;
    scene().add<ParticleSystem>("typo.plist");
    const ParticleSystem* absent = scene().add<ParticleSystem>("absent.plist");
    // Further frames must not add to the three faults.
    runFrames(5);
    EXPECT_EQ(faults.lines.size(), 3u);
    EXPECT_EQ(absent->getParticleCount(), 0u);
}

}  // namespace
}  // namespace qm
