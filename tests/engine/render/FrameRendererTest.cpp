/*
 * Draws real frames into an offscreen window, then checks pixels, statistics and what is held on
 * the graphics card. The Drawing tests run at two quality levels and place tinted quads before a
 * fixed camera; ColorAt() draws a frame and reads one pixel of it. The tests without the fixture
 * write small scenes as content, load them and let frames run, then look at which textures, meshes
 * and shaders are ready. Statistics describe the latest frame, so they must be read before another
 * is drawn.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Draw.h"
#include "engine/render/Material.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlObject.h"
#include "engine/resources/ContentFolder.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/SceneTree.h"
#include "support/TestKit.h"

namespace {

/// Runs at each quality level, with a camera that sees -5..5 against blue.
class Drawing : public testing::TestWithParam<int> {
protected:
    // The members are built before this body runs, so the window is already open when the quality
    // is set.
    Drawing() {
        Quality::SetLevel(GetParam());
        camera->GetTransform().SetPosition({0, 0, -10});
    }

    static Ref<MeshRenderer> AddQuad(Vector3 position, Color tint, float size = 2) {
        const Ref<MeshRenderer> quad = MakeComponent<MeshRenderer>(R"({"material": "Materials/Glow"})");
        // Gives the renderer a mesh of its own with the quad's data, so that no test changes the
        // shared quad.
        quad->OwnMesh().Edit() = Mesh::Quad().Data();
        quad->SetTint(tint);
        quad->GetTransform().SetPosition(position);
        quad->GetTransform().SetLocalScale(Vector3(size));
        return quad;
    }

    /// Draws a frame, and reads it where a point of the world appears.
    Vector3 ColorAt(Vector3 point) const {
        // Each call draws anew, so changes made between two checks show at once, and the
        // statistics afterwards are those of this frame.
        FrameRenderer::DrawFrame();
        const Vector2Int pixel = camera->WorldToScreen(point);
        return FrameRenderer::ReadPixels().At(pixel.x, pixel.y).ToVector();
    }

    testing::AssertionResult Shows(Vector3 point, Color color) const {
        return IsNear(ColorAt(point), Vector3(color.ToVector()), 0.02f);
    }

    // The view's 10 units cover 100 pixels, so one unit is 10 pixels wide and x = 3 appears at
    // pixel 80.
    Window window{{.size = {100, 100}, .isOffscreen = true}};
    // Seen from z = -10, the far clip of 30 ends the view at z = 20.
    Ref<Camera> camera = MakeComponent<Camera>(
        R"({"orthographic": true, "clear": "COLOR", "background": "#0000FF", "layers": [0], "farClip": 30})");
};

INSTANTIATE_TEST_SUITE_P(Qualities, Drawing, testing::Values(0, 1));

} // namespace

TEST_P(Drawing, ShowsFrontFacesOfEnabledRenderersOnItsLayers) {
    AddQuad({-3, 3, 0}, Colors::RED);
    // Lies behind the red quad and is added later, so it would show if depth were ignored.
    AddQuad({-3, 3, 1}, Colors::GREEN);
    // The negative scale turns the order of the corners around, yet the quad must still count as
    // facing the camera.
    AddQuad({0, 3, 0}, Colors::RED)->GetTransform().SetLocalScale({-2, 2, 2});
    // Turned away from the camera, so just its back could be seen, and backs are not drawn.
    AddQuad({3, 3, 0}, Colors::RED)->GetTransform().SetEulerAngles({0, 180, 0});
    AddQuad({-3, 0, 0}, Colors::RED)->SetEnabled(false);
    AddQuad({0, 0, 0}, Colors::RED)->Owner().SetLayer(3);

    EXPECT_TRUE(Shows({-3, 3, 0}, Colors::RED));
    EXPECT_TRUE(Shows({0, 3, 0}, Colors::RED));
    for (const Vector3& empty : {Vector3(3, 3, 0), Vector3(-3, 0, 0), Vector3(0)}) {
        EXPECT_TRUE(Shows(empty, Colors::BLUE));
    }
}

TEST_P(Drawing, BlendsTransparentSurfacesFromTheBack) {
    // The nearer quad is added first, so drawing in order of creation would give a different mix.
    AddQuad({0, 0, 0}, Colors::RED.WithAlpha(0.5f))->OwnMaterial().blend = Material::eBlend::ALPHA;
    AddQuad({0, 0, 1}, Colors::GREEN.WithAlpha(0.5f))->OwnMaterial().blend = Material::eBlend::ALPHA;
    AddQuad({3, 0, 0}, Colors::RED.WithAlpha(0.5f))->OwnMaterial().blend = Material::eBlend::ADDITIVE;

    // Green over blue gives (0, 0.5, 0.5), and red over that gives (0.5, 0.25, 0.25). The other
    // order would end at (0.25, 0.5, 0.25).
    EXPECT_TRUE(Shows({0, 0, 0}, {0.5f, 0.25f, 0.25f}));
    // Half of red is added to the full blue behind it, which is not dimmed.
    EXPECT_TRUE(Shows({3, 0, 0}, {0.5f, 0, 1}));
}

TEST_P(Drawing, BatchesCopiesAndSkipsWhatIsOutOfSight) {
    const Ref<MeshRenderer> quad = AddQuad({0, 0, 0}, Colors::RED);
    FrameRenderer::DrawFrame();
    const RenderStatistics alone = FrameRenderer::Statistics();
    // The copies at -3 and 3 are in sight. The one at 30 is far outside the view, which ends at 5.
    for (const float x : {-3.0f, 3.0f, 30.0f}) {
        const Ref<MeshRenderer> copy = Instantiate(*quad);
        copy->GetTransform().SetPosition({x, 0, 0});
        copy->SetTint(Colors::GREEN);
    }

    EXPECT_TRUE(Shows({3, 0, 0}, Colors::GREEN));
    // The copies join the first quad's draw call, even though their tint differs from its own.
    EXPECT_EQ(FrameRenderer::Statistics().drawCalls, alone.drawCalls);
    // Two triangles for each of the two copies in sight.
    EXPECT_EQ(FrameRenderer::Statistics().triangles, alone.triangles + 4);
}

TEST_P(Drawing, ThingsOutOfSightCastShadowsWithinTheShadowDistance) {
    MakeObject(R"({"rotation": [45, 0, 0], "components": {"Light": {}}})");
    // The material that AddQuad() sets shows its tint whatever the light. Without it the quad is
    // lit and can take a shadow.
    AddQuad({0, 0, 0}, Colors::WHITE, 10)->SetSharedMaterial(nullptr);
    // Above the view, which ends at y = 5. The light falls at 45° along +z, so from (0, 8, -8) the
    // shadow lands on the origin, while x = 3 stays in the sun.
    AddQuad({0, 8, -8}, Colors::WHITE);
    const Vector3 sunlit = ColorAt({3, 0, 0});
    EXPECT_LT(ColorAt({0, 0, 0}).r, sunlit.r - 0.2f);

    // The surface is 10 away from the camera, so its shadow is now out of range.
    Quality::SetShadowDistance(7);
    EXPECT_TRUE(IsNear(ColorAt({0, 0, 0}), sunlit, 0.01f));
}

TEST_P(Drawing, BonesAndBlendShapesMoveVertices) {
    MeshData data = Mesh::Quad().Data();
    data.bindPoses = {Matrix4(1)};
    // One offset for each of the quad's four corners.
    data.blendShapes = {{"Up", std::vector(4, Vector3(0, 4, 0))}};
    Mesh mesh(data);
    const auto skin = MakeComponent<SkinnedMeshRenderer>(R"({"material": "Materials/Glow"})");
    skin->SetSharedMesh(&mesh);
    // The bind pose is the identity, so the bone's own position moves the quad from 0 to 3.
    skin->SetBones({&MakeObject(R"({"position": [3, 0, 0]})")->GetTransform()});
    EXPECT_TRUE(Shows({3, 0, 0}, Colors::WHITE));

    // Weights are percentages: 50 of an offset of 4 lifts the quad by 2, clear of the place where
    // it was.
    skin->SetBlendShapeWeight(0, 50);
    EXPECT_TRUE(Shows({3, 2, 0}, Colors::WHITE));
    EXPECT_TRUE(Shows({3, 0, 0}, Colors::BLUE));
}

TEST_P(Drawing, ATargetTextureKeepsItsTransparency) {
    const Ref<Camera> viewer =
        MakeComponent<Camera>(R"({"orthographic": true, "clear": "COLOR", "layers": [3], "targetSize": [50, 50]})");
    // On a layer that the main camera does not draw, so red can reach the window by way of the
    // texture alone.
    AddQuad({2, 2, 5}, Colors::RED)->Owner().SetLayer(3);
    Material& screen = AddQuad({0, 0, 0}, Colors::WHITE, 10)->OwnMaterial();
    screen.texture = viewer->TargetTexture();
    screen.blend = Material::eBlend::ALPHA;

    EXPECT_TRUE(Shows({2, 2, 0}, Colors::RED));
    // The viewer drew nothing here. Its cleared background is transparent, so the main camera's
    // blue shows through.
    EXPECT_TRUE(Shows({2, -2, 0}, Colors::BLUE));
}

TEST_P(Drawing, ALaterCameraDrawsOverAnEarlierOne) {
    // Clears depth but keeps the colours. Its higher depth value makes it draw after the fixture's
    // camera.
    MakeComponent<Camera>(R"({"orthographic": true, "clear": "DEPTH", "layers": [3], "depth": 1})");
    AddQuad({0, 0, -9}, Colors::GREEN, 6);
    // Much farther off than the green quad, so it would be hidden if the earlier camera's depths
    // were still there.
    AddQuad({0, 0, 20}, Colors::RED)->Owner().SetLayer(3);

    EXPECT_TRUE(Shows({0, 0, 0}, Colors::RED));
    // The green quad reaches 3 to each side and the red one 1, so the earlier picture remains
    // here.
    EXPECT_TRUE(Shows({2, 2, 0}, Colors::GREEN));
}

TEST_P(Drawing, ClearsOnlyTheColoursThatNoCameraDrawsOverInFull) {
    const Ref<MeshRenderer> quad = AddQuad({-3, 0, 0}, Colors::RED);
    FrameRenderer::DrawFrame();
    EXPECT_EQ(FrameRenderer::Statistics().colorClears, 1) << "the camera's background, and not the window's black";

    // Nothing is left of the earlier frame where the quad was.
    camera->SetClearMode(Camera::eClear::SKY);
    quad->SetEnabled(false);
    // Drawn without a colour clear, so red left over from the frame before would show up in this
    // reading.
    const Vector3 sky = ColorAt({-3, 0, 0});
    EXPECT_EQ(FrameRenderer::Statistics().colorClears, 0) << "the sky fills what the surfaces leave open";
    EXPECT_FALSE(IsNear(sky, Vector3(Colors::RED.ToVector()), 0.2f));
    quad->SetEnabled(true);
    quad->GetTransform().SetPosition({3, 0, 0});
    EXPECT_TRUE(Shows({3, 0, 0}, Colors::RED));
    EXPECT_TRUE(IsNear(ColorAt({-3, 0, 0}), sky, 0.01f));

    camera->SetClearMode(Camera::eClear::DEPTH);
    FrameRenderer::DrawFrame();
    // With anti-aliasing there is a second colour buffer, which has to be cleared as well.
    const int smoothingBuffer = Quality::HasAntiAliasing() ? 1 : 0;
    EXPECT_EQ(FrameRenderer::Statistics().colorClears, 1 + smoothingBuffer) << "the window, which it draws over";
    EXPECT_TRUE(Shows({-3, 0, 0}, Colors::BLACK));
}

TEST_P(Drawing, ATargetTextureIsClearedOnceByACameraThatCoversIt) {
    MakeComponent<Camera>(R"({"orthographic": true, "clear": "COLOR", "layers": [3], "targetSize": [50, 50]})");
    AddQuad({2, 2, 5}, Colors::RED)->Owner().SetLayer(3);
    FrameRenderer::DrawFrame();
    EXPECT_EQ(FrameRenderer::Statistics().colorClears, 2) << "the viewer's background and the camera's";
}

TEST_P(Drawing, RequestsLastOneFrame) {
    Material green;
    green.color = Colors::GREEN;
    green.lit = false;
    // The material is a local, and it stays alive until the frames below are drawn.
    Draw::Submesh(Mesh::Cube(), 0, green, Matrix4(1));
    Draw::PushMatrix(Math::Compose({3, 0, 0}, Quaternion(), Vector3(1)));
    Draw::Shapes(Draw::eShape::QUADS, Mesh::Quad().Data().positions, Colors::RED);
    Draw::PopMatrix();
    // Both checks draw a frame of their own, so drawing does not use the requests up. They go when
    // RunFrames() moves on to the next frame.
    EXPECT_TRUE(Shows({0, 0, 0}, Colors::GREEN));
    EXPECT_TRUE(Shows({3, 0, 0}, Colors::RED));

    RunFrames();
    EXPECT_TRUE(Shows({0, 0, 0}, Colors::BLUE));
    EXPECT_TRUE(Shows({3, 0, 0}, Colors::BLUE));
}

TEST(FrameRenderer, ASceneBringsItsPicturesToTheCardAndThoseOfTheScenesBeforeGo) {
    ASSERT_TRUE(Texture::FromColor(Colors::RED)->Pixels().SavePng(TestFolder() / "red.png"));
    const std::string png = ContentFolder::ReadBytes(TestFolder() / "red.png");
    for (const std::string name : {"First", "Second"}) {
        AddContent(fmt::format("pictures/Test/{}.png", name), png);
        // Doubled braces are fmt's way of writing single ones, so the result is plain JSON. The
        // folder and the file ending are left out when the texture is loaded by name.
        AddContent(fmt::format("records/Materials/Test{}.json", name),
                   fmt::format(R"({{"type": "Material", "texture": "Test/{}"}})", name));
        AddContent(fmt::format("scenes/{}.json", name),
                   fmt::format(R"({{"objects": [{{"components": {{"MeshRenderer": {{"mesh": "Props/Barrel", )"
                               R"("material": "Materials/Test{}"}}}}}}]}})",
                               name));
    }
    const Window window{{.size = {100, 100}, .isOffscreen = true}};
    // Loading is asynchronous, so frames have to run before the scene is there. No frame is drawn
    // here, which shows that the upload belongs to the load.
    const auto load = [](const std::string& scene) {
        Scenes::LoadAsync(scene);
        RunFrames();
    };

    load("First");
    const Ref<Texture> first = Resources::Load<Texture>("Test/First");
    EXPECT_TRUE(first->IsUploaded()) << "before any frame was drawn";
    // Loading the same scene again must not drop a picture that it still needs.
    load("First");
    EXPECT_TRUE(first->IsUploaded());
    load("Second");
    // The test's Ref keeps the texture object alive, but not its copy on the card.
    EXPECT_FALSE(first->IsUploaded());
    EXPECT_TRUE(Resources::Load<Texture>("Test/Second")->IsUploaded());
}

TEST(FrameRenderer, ASceneKeepsOnTheCardOnlyTheMeshesThatItShows) {
    // A city and the headquarters take turns, as runs and menus do; each shows a model that the other does not.
    for (const auto& [scene, model] : {std::pair("City", "Props/Barrel"), std::pair("Headquarters", "Props/Bouncer")}) {
        AddContent(fmt::format("scenes/{}.json", scene),
                   fmt::format(R"({{"objects": [{{"position": [0, 0, -10], "components": {{"Camera": {{}}}}}},
                       {{"components": {{"MeshRenderer": {{"mesh": "{}", "material": "Materials/Flat"}}}}}}]}})",
                               model));
    }
    const Window window{{.size = {100, 100}, .isOffscreen = true}};
    const auto show = [](const std::string& scene) {
        Scenes::LoadAsync(scene);
        RunFrames();
        FrameRenderer::DrawFrame();
    };

    show("City");
    const Ref<Mesh> barrel = Resources::Load<Mesh>("Props/Barrel");
    const Ref<Mesh> bouncer = Resources::Load<Mesh>("Props/Bouncer");
    EXPECT_TRUE(barrel->HasBuffers());
    // Counted while the city shows, to be compared with the same scene after the round trips.
    const int buffers = GlObject::LiveCount(GlObject::eKind::BUFFER);
    const int arrays = GlObject::LiveCount(GlObject::eKind::VERTEX_ARRAY);
    show("Headquarters");
    EXPECT_FALSE(barrel->HasBuffers());
    EXPECT_TRUE(bouncer->HasBuffers());

    // Repeated visits would make a leak of even one buffer per change add up.
    for (int visit = 0; visit < 3; ++visit) {
        show("City");
        show("Headquarters");
    }
    show("City");
    EXPECT_TRUE(barrel->HasBuffers());
    EXPECT_FALSE(bouncer->HasBuffers());
    // Equal counts show that the buffers were really deleted, and not just forgotten by their
    // meshes.
    EXPECT_EQ(GlObject::LiveCount(GlObject::eKind::BUFFER), buffers);
    EXPECT_EQ(GlObject::LiveCount(GlObject::eKind::VERTEX_ARRAY), arrays);
}

TEST(FrameRenderer, AGlowThatShowsOnlyAtNightReachesTheCardOnlyWhenASceneHasNight) {
    ASSERT_TRUE(Texture::FromColor(Colors::RED)->Pixels().SavePng(TestFolder() / "red.png"));
    const std::string png = ContentFolder::ReadBytes(TestFolder() / "red.png");
    for (const std::string name : {"Picture", "Glow"}) {
        AddContent(fmt::format("pictures/Test/{}.png", name), png);
    }
    struct Case {
        std::string scene;
        float night;
        bool glowsOnlyAtNight;
        bool isGlowUploaded;
    };
    // Any night above 0 brings the glow to the card, as dusk with 0.25 shows, and so does a glow
    // that is not bound to night. Day comes again at the end to check that a glow uploaded for an
    // earlier scene goes away.
    const Case cases[] = {
        {"Day", 0, true, false},  {"Night", 1, true, true}, {"Dusk", 0.25f, true, true},
        {"Lamp", 0, false, true}, {"Day", 0, true, false},
    };
    for (const Case& test : cases) {
        AddContent(fmt::format("records/Materials/Test{}.json", test.scene),
                   fmt::format(R"({{"type": "Material", "texture": "Test/Picture", "emission": "#FFFFFF",
                                   "emissionTexture": "Test/Glow", "glowsOnlyAtNight": {}}})",
                               test.glowsOnlyAtNight));
        AddContent(fmt::format("scenes/{}.json", test.scene),
                   fmt::format(R"({{"objects": [{{"position": [0, 0, -10], "components": {{"Camera": {{}}}}}},
                                   {{"components": {{"Atmosphere": {{"night": {}}}}}}},
                                   {{"components": {{"MeshRenderer": {{"mesh": "Props/Barrel",
                                   "material": "Materials/Test{}"}}}}}}]}})",
                               test.night, test.scene));
    }
    const Window window{{.size = {100, 100}, .isOffscreen = true}};
    for (const Case& test : cases) {
        Scenes::LoadAsync(test.scene);
        RunFrames();
        EXPECT_TRUE(Resources::Load<Texture>("Test/Picture")->IsUploaded()) << test.scene;
        EXPECT_EQ(Resources::Load<Texture>("Test/Glow")->IsUploaded(), test.isGlowUploaded) << test.scene;
    }
}

TEST(FrameRenderer, APreparedSceneBuildsNoShaderWhenItsFirstFramesShowWhatWasOutOfSight) {
    // In sight at first: a plain lit surface. Behind the camera: a textured one, a glowing one, and an unlit one
    // that is blended, each near enough to be in shadow and again beyond the shadows' reach.
    std::string objects = R"({"position": [0, 0, 0], "components": {"MeshRenderer": {"mesh": "Props/Barrel",
        "material": "Materials/Flat"}}})";
    for (const std::string material : {"Token", "Bazaar", "Beam"}) {
        // The camera starts at z = -10 and looks along +z, so both places are behind it.
        for (const float z : {-15, -200}) {
            // Starts with a comma because it follows the first object in the list. That one is not
            // formatted, so its braces are single.
            objects += fmt::format(R"(, {{"position": [0, 0, {}], "components": {{"MeshRenderer": {{
                "mesh": "Props/Barrel", "material": "Materials/{}"}}}}}})",
                                   z, material);
        }
    }
    AddContent("scenes/Rehearsed.json", fmt::format(R"({{"objects": [{{"name": "Eye", "position": [0, 0, -10],
                   "components": {{"Camera": {{"clear": "COLOR", "layers": [0], "farClip": 300}}}}}},
                   {{"rotation": [45, 0, 0], "components": {{"Light": {{}}}}}}, {}]}})",
                                                    objects));
    const Window window{{.size = {100, 100}, .isOffscreen = true}};
    Scenes::LoadAsync("Rehearsed");
    RunFrames();

    FrameRenderer::DrawFrame();
    EXPECT_GT(FrameRenderer::Statistics().drawCalls, 0);
    // The shaders were linked while the scene loaded, including those for the surfaces behind the
    // camera.
    EXPECT_EQ(FrameRenderer::Statistics().programsLinked, 0) << "the first frame";
    Transform& eye = SceneTree::Find("Eye")->GetTransform();
    // Looking back from -5, the near group is 10 away and the far one 195, within the far clip of
    // 300. From -190 the far group is 10 away, so its materials are drawn close up too.
    for (const float z : {-5, -190}) {
        eye.SetPosition({0, 0, z});
        eye.SetEulerAngles({0, 180, 0});
        FrameRenderer::DrawFrame();
        // Without this check, an empty view would pass the next one as well.
        EXPECT_GT(FrameRenderer::Statistics().drawCalls, 0);
        EXPECT_EQ(FrameRenderer::Statistics().programsLinked, 0) << "looking back from " << z;
    }
}

TEST(FrameRenderer, MaterialsPreparedForLaterNeedNoShaderWhenTheyAppear) {
    AddContent("scenes/Later.json", R"({"objects": [{"position": [0, 0, -10], "components": {"Camera": {}}},
        {"rotation": [45, 0, 0], "components": {"Light": {}}},
        {"components": {"MeshRenderer": {"mesh": "Props/Barrel", "material": "Materials/Flat"}}}]})");
    const Window window{{.size = {100, 100}, .isOffscreen = true}};
    Scenes::LoadAsync("Later");
    RunFrames();
    // These Refs hold the materials while the list below refers to them by plain pointers.
    const Ref<Material> later[] = {Resources::Load<Material>("Materials/Beam"),
                                   Resources::Load<Material>("Materials/Token")};
    const std::vector<const Material*> prepared = {later[0].Get(), later[1].Get()};
    // Has to come before the first frame that shows the materials, because the shaders are built
    // here. The scene itself uses neither of them.
    FrameRenderer::Rehearse(prepared);

    for (const Ref<Material>& material : later) {
        const Ref<MeshRenderer> shown = MakeComponent<MeshRenderer>(R"({"mesh": "Props/Barrel"})");
        shown->SetSharedMaterial(material);
        FrameRenderer::DrawFrame();
        EXPECT_EQ(FrameRenderer::Statistics().programsLinked, 0) << material->Name();
    }
}

TEST_P(Drawing, ACameraThatStoppedBeforeASceneLoadLeavesNothingOnTheCard) {
    const auto count = [] {
        using enum GlObject::eKind;
        return std::array{GlObject::LiveCount(FRAMEBUFFER), GlObject::LiveCount(RENDERBUFFER),
                          GlObject::LiveCount(TEXTURE)};
    };
    // Something in sight, so that what every drawn view shares, such as the shadow map, is there before.
    AddQuad({-4, -4, 1}, Colors::GREEN, 1);
    FrameRenderer::DrawFrame();
    // Taken after a drawn frame and before the viewer exists, so any difference later is due to
    // the viewer and its screen.
    const std::array before = count();
    // A screen's camera, which draws into a texture while the screen shows; the screens outlast the scenes.
    const Ref<Camera> viewer =
        MakeComponent<Camera>(R"({"orthographic": true, "clear": "COLOR", "layers": [3], "targetSize": [50, 50]})");
    AddQuad({2, 2, 5}, Colors::RED)->Owner().SetLayer(3);
    const Ref<MeshRenderer> screen = AddQuad({0, 0, 0}, Colors::WHITE, 10);
    screen->OwnMaterial().texture = viewer->TargetTexture();
    screen->OwnMaterial().blend = Material::eBlend::ALPHA;
    EXPECT_TRUE(Shows({2, 2, 0}, Colors::RED));
    EXPECT_TRUE(viewer->TargetTexture()->HasFramebuffer());

    // The screen goes off too, as it would otherwise still show the viewer's texture.
    viewer->SetEnabled(false);
    screen->SetEnabled(false);
    // Called directly in place of a scene load, since the objects of this test have to remain.
    FrameRenderer::PrepareScene();
    FrameRenderer::DrawFrame();
    EXPECT_FALSE(viewer->TargetTexture()->HasFramebuffer());
    EXPECT_EQ(count(), before) << "framebuffers, renderbuffers and textures";

    // Nothing is lost for good: the texture and its framebuffer are made again when the camera
    // next draws, with the transparent background as before.
    viewer->SetEnabled(true);
    screen->SetEnabled(true);
    EXPECT_TRUE(Shows({2, 2, 0}, Colors::RED));
    EXPECT_TRUE(Shows({2, -2, 0}, Colors::BLUE));
}
