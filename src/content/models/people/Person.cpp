#include "content/models/people/Person.h"

#include <map>

#include "content/models/people/Rig.h"
#include "content/models/people/Sculptor.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/SkinnedRenderer.h"

namespace sl {
namespace {

/// From 12 m on, a person of 1.8 m is under about 90 pixels tall at quality 1 (720 lines, 60° high), and looks the
/// same with the distant mesh's fewer sides and rows. At quality 0 it comes at 8.4 m, at the same height in pixels.
constexpr float kDistantBody = 12;

const MeshPtr& BodyMesh(const PersonLook& look, MeshDetail detail) {
    static std::map<std::pair<PersonLook, MeshDetail>, MeshPtr> meshes;
    MeshPtr& mesh = meshes[{look, detail}];
    if (!mesh) mesh = Sculptor::Sculpt(look, detail);
    return mesh;
}

Transform& AddSocket(Animator& rig, std::string name, Vec3 position, int joint) {
    Transform& socket = *rig.gameObject->AddChild(std::move(name), position).transform;
    rig.Attach(socket, joint);
    return socket;
}

}  // namespace

Animator& AddRig(GameObject& object) {
    auto& rig = object.Add<Animator>();
    rig.skeleton = &rig::PersonSkeleton();
    rig.overlay = &clips::Blink();
    rig.Play(clips::Idle());
    object.Add<ContactShadow>(Vec2(0.5f));
    return rig;
}

void AddBody(GameObject& object, Animator& rig, const PersonLook& look) {
    // Any number that differs from look to look keeps them from blinking together.
    rig.overlayTime = float((look.topColor ^ look.skin) % 89) / 10;
    auto& body = object.Add<SkinnedRenderer>();
    body.mesh = BodyMesh(look, MeshDetail::Near);
    body.farMesh = BodyMesh(look, MeshDetail::Far);
    body.distantMesh = BodyMesh(look, MeshDetail::Distant);
    body.distantDistance = kDistantBody;
    body.joints.resize(rig::JointCount);
    body.poseWanted = {rig, [&rig, &body] { rig.ComputePose(body.joints); }};
}

void PrepareBody(const PersonLook& look) {
    for (const MeshDetail detail : {MeshDetail::Near, MeshDetail::Far, MeshDetail::Distant}) BodyMesh(look, detail);
}

void PrepareClips() {
    using namespace clips;
    [[maybe_unused]] const Clip* const made[] = {
        &Idle(),        &Walk(),   &Run(),    &Terrified(),     &Blink(),   &LookAround(), &Wave(), &Smoke(),
        &PlayMachine(), &Search(), &LayOut(), &TakeOutWallet(), &HoldOut(), &GrabChange(), &Scan(), &TakePayment(),
        &Thank(),       &Refuse(), &Balk(),   &Cheer(),         &Groan(),   &Sulk()};
    Fidgets();
    for (const Reach height : {Reach::Low, Reach::Middle, Reach::High}) {
        for (const bool repeat : {false, true}) Take(height, repeat);
    }
}

Animator& AddPerson(GameObject& object, const PersonLook& look) {
    Animator& rig = AddRig(object);
    AddBody(object, rig, look);
    object.transform->SetLocalScale(look.Scale());
    return rig;
}

Transform& AddHandSocket(Animator& rig) {
    return AddSocket(rig, "Hand", rig::kGrip, rig::RightHand);
}

Transform& AddBagSocket(Animator& rig) {
    return AddSocket(rig, "BagHand", rig::OnSide(rig::kGrip, -1), rig::Bag);
}

}  // namespace sl
