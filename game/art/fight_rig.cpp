/*
 * Turns a body's model into a fighter by adding the physics limbs, hitboxes, hurtboxes, effects
 * and suit, and wiring them to one CharacterAnimate. AddFightRig runs the steps in order: the
 * pelvis body first, then the limbs jointed to it, then the visible parts that ride on those
 * limbs, and last the objects the animation switches. Clips find the hitboxes by child name, and
 * the events they raise reach CharacterAnimate and the suit through the model's event receiver.
 * The clips and the animator controller are shared between fighters, while the objects and
 * components made here belong to one model.
 */
#include "game/art/fight_rig.h"

#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/ragdoll.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/art/fight_clips.h"
#include "game/art/fight_meshes.h"
#include "game/art/fight_rig_layout.h"
#include "game/body/body_data_controller.h"
#include "game/body/body_getter.h"
#include "game/fight/attack.h"
#include "game/fight/black_panther.h"
#include "game/fight/fight_layers.h"
#include "game/fight/follower_late.h"
#include "game/fight/get_hit.h"

namespace game::art {
namespace {

// The child's name is also the path the clips key, so it must be the rig's limb name. The hitbox
// starts inactive, and the clips' events are what switch it on for a strike. All four limbs are
// given the same impact effect.
engine::GameObject* AddHitbox(engine::GameObject& model, const char* name, const glm::vec3& rest,
                              float radius, engine::GameObject* impact) {
  engine::GameObject* limb = model.AddChild(name);
  limb->transform().SetLocalPosition(rest);
  auto* attack = limb->AddComponent<Attack>();
  attack->radius = radius;
  attack->_hitParticle = impact;
  limb->SetActive(false);
  return limb;
}

// Returns the collider unsized, because spheres and boxes take different dimensions; the caller
// must set them. The part stored on GetHit records where a blow landed.
template <class C>
C* AddHurtbox(engine::GameObject& model, const char* name, const glm::vec3& center, HitPart part) {
  engine::GameObject* box = model.AddChild(name);
  box->transform().SetLocalPosition(center);
  auto* collider = box->AddComponent<C>();
  collider->isTrigger = true;
  box->AddComponent<GetHit>()->_hitPart = part;
  return collider;
}

engine::ParticleSystem* AddEffect(engine::GameObject& model, const char* name, const glm::vec3& at,
                                  const glm::vec4& color, bool looping, bool active) {
  engine::GameObject* object = model.AddChild(name);
  object->transform().SetLocalPosition(at);
  auto* particles = object->AddComponent<engine::ParticleSystem>();
  particles->looping = looping;
  // An effect that starts switched off (a finishing move's activation track turns it on) emits
  // as soon as it is switched on.
  particles->playOnAwake = true;
  // A looping effect emits 20 particles a second that live at most 0.6 s, so about 12 are alive at
  // once, well below the cap of 64. A one-shot has no steady rate and releases 16 at time 0.
  particles->duration = looping ? 1.0f : 0.3f;
  particles->startLifetime = {0.3f, 0.6f};
  particles->startSpeed = {1.5f, 3.0f};
  particles->startSize = {0.05f, 0.12f};
  particles->startColor = color;
  particles->shape = engine::ParticleShape::Sphere;
  particles->shapeRadius = 0.1f;
  particles->rateOverTime = looping ? 20.0f : 0.0f;
  if (!looping) particles->bursts = {{0.0f, 16}};
  particles->maxParticles = 64;
  particles->material = std::make_shared<engine::Material>("Particle", name);
  object->SetActive(active);
  return particles;
}

// Cloth and trim go in the same order to the renderer and to BlackPanther, so that the component
// works on the very materials being drawn.
void AddSuit(engine::GameObject& model, engine::AnimationEventReceiver& receiver) {
  engine::GameObject* suit = model.AddChild(rig::kSuit);
  suit->AddComponent<engine::MeshFilter>()->sharedMesh =
      FightMeshBuilder()
          .Box(rig::kBodyCenter, rig::kBodySize * 0.56f, {0.08f, 0.08f, 0.1f, 1.0f})
          .Box(rig::kLegsCenter, rig::kLegsSize * 0.56f, {0.08f, 0.08f, 0.1f, 1.0f})
          .Build("PantherSuit");
  auto* renderer = suit->AddComponent<engine::MeshRenderer>();
  auto cloth = std::make_shared<engine::Material>("Dissolve", "PantherCloth");
  auto trim = std::make_shared<engine::Material>("Dissolve", "PantherTrim");
  trim->SetColor({0.6f, 0.5f, 0.9f, 1.0f});
  renderer->SetSharedMaterials({cloth, trim});
  auto* panther = suit->AddComponent<BlackPanther>();
  panther->materials = {cloth, trim};
  panther->duration = 0.8f;
  receiver.events.Bind(kSuitEvent, panther, &BlackPanther::Suit);
}

// Connects event names to methods. An event added to the clips needs a binding here or in AddSuit,
// under the same constant, to have an effect.
void BindEvents(engine::AnimationEventReceiver& receiver, CharacterAnimate& animate) {
  engine::EventBindings& e = receiver.events;
  e.Bind(kActiveRightHand, &animate, &CharacterAnimate::ActiveRightHand);
  e.Bind(kActiveLeftHand, &animate, &CharacterAnimate::ActiveLeftHand);
  e.Bind(kActiveRightLeg, &animate, &CharacterAnimate::ActiveRightLeg);
  e.Bind(kActiveLeftLeg, &animate, &CharacterAnimate::ActiveLeftLeg);
  e.Bind(kActiveHands, &animate, &CharacterAnimate::ActiveHands);
  e.Bind(kHideHitboxes, &animate, &CharacterAnimate::Hide);
  // The cast picks the overload of Dodge that takes the event's bool, since the bare name would be
  // ambiguous.
  e.Bind(kDodgeEvent, &animate,
         static_cast<void (CharacterAnimate::*)(bool)>(&CharacterAnimate::Dodge));
}

// Copies shared pointers only, so every fighter plays the same clip objects.
void SetClips(CharacterAnimate& a) {
  const FighterClips& c = FighterClipSet();
  a._BeginIdle = c.beginIdle;
  a._Idle = c.idle;
  a._Taunt = c.taunt;
  a._Run = c.run;
  a._Run1 = c.run1;
  a._Run2 = c.run2;
  a._Knocked = c.knocked;
  a._Win = c.win;
  a._Punch = c.punch;
  a._PunchSpiderman = c.punchSpiderman;
  a._PunchBunny = c.punchBunny;
  a._WeaponAttack1 = c.weaponAttack1;
  a._WeaponAttack2 = c.weaponAttack2;
  a._Kick = c.kick;
  a._KickZebra = c.kickZebra;
  a._Dodge = c.dodge;
  a._HeadHit = c.headHit;
  a._BellyHit = c.bellyHit;
  a._LegHit = c.legHit;
  a._Ironman = c.ironman;
  a._BlackPantherp = c.blackPanther;
}

// Gives a pointer into the limb table itself, so that the caller can subtract the table's start to
// get an index. A null name, used by limbs that hang from the pelvis, gives null, and so does a
// name not in the table.
const rig::Limb* FindLimb(const char* name) {
  for (const rig::Limb& limb : rig::kLimbs)
    if (name != nullptr && std::string_view(limb.name) == name) return &limb;
  return nullptr;
}

// The limbs under the model (the pelvis), each jointed to its parent limb in the rest pose.
// Returns every limb body, the pelvis first.
std::vector<engine::Ref<engine::Rigidbody>> AddLimbs(engine::GameObject& model,
                                                     engine::Rigidbody& pelvis) {
  std::vector<engine::Ref<engine::Rigidbody>> bodies = {&pelvis};
  // Entry n is the object made for table row n. A parent must therefore stand before its children
  // in the table, or the lookup below would read past the end.
  std::vector<engine::GameObject*> made;  // by the limb table's order
  const int ragdollLayer = FightLayers::RagdollLayer();
  for (const rig::Limb& limb : rig::kLimbs) {
    const rig::Limb* parentLimb = FindLimb(limb.parent);
    engine::Transform* parent =
        parentLimb != nullptr ? &made[static_cast<size_t>(parentLimb - rig::kLimbs)]->transform()
                              : nullptr;
    engine::GameObject* object =
        parent != nullptr ? parent->gameObject().AddChild(limb.name) : model.AddChild(limb.name);
    made.push_back(object);
    object->SetLayer(ragdollLayer);
    // The table's centres are in the model's frame, while a child's position is relative to its
    // parent. A limb centred at y = 1.5 under a parent at y = 1.2 would get 0.3.
    object->transform().SetLocalPosition(
        limb.center - (parentLimb != nullptr ? parentLimb->center : glm::vec3(0.0f)));
    // A height of exactly 0 marks a sphere in the table, with its radius in size.x.
    if (limb.size.y == 0.0f) {
      object->AddComponent<engine::SphereCollider>()->radius = limb.size.x;
    } else {
      object->AddComponent<engine::BoxCollider>()->size = limb.size;
    }
    auto* body = object->AddComponent<engine::Rigidbody>();
    // Kinematic bodies follow their transforms instead of falling, so the limbs move with the
    // animation until something releases them.
    body->isKinematic = true;
    body->mass = limb.mass;
    engine::Joint* joint = nullptr;
    if (limb.kind == rig::LimbJoint::Hinge) {
      auto* hinge = object->AddComponent<engine::HingeJoint>();
      hinge->axis = {1.0f, 0.0f, 0.0f};
      hinge->useLimits = true;
      // In degrees about the x axis: the joint bends up to 130 one way and barely 5 the other, as
      // a knee or elbow does.
      hinge->limits = {-5.0f, 130.0f};
      joint = hinge;
    } else {
      joint = object->AddComponent<engine::CharacterJoint>();
    }
    // The parent's Rigidbody already exists, because it was added in an earlier turn of this loop.
    joint->connectedBody =
        parent != nullptr ? parent->gameObject().GetComponent<engine::Rigidbody>() : &pelvis;
    joint->anchor = limb.joint;
    bodies.emplace_back(body);
  }
  return bodies;
}

// The visible parts ride on their limbs: heads on the head, torsos and arms on the chest; the
// legs stay on the pelvis.
void CarryParts(engine::GameObject& model) {
  engine::Transform* chest = model.transform().Find(rig::kChest);
  engine::Transform* head = chest != nullptr ? chest->Find(rig::kHead) : nullptr;
  // The limbs must already be in place. Without a head under the chest nothing is changed, so the
  // parts are neither carried nor turned.
  if (head == nullptr) return;
  // The true argument includes inactive parts, so one that is switched on later is also attached
  // and turned.
  for (BodyGetter* part : model.GetComponentsInChildren<BodyGetter>(true)) {
    const BodyType type = part->_bodyType;
    engine::Transform* limb = type == BodyType::HEAD                             ? head
                              : type == BodyType::BODY || type == BodyType::ARMS ? chest
                                                                                 : nullptr;
    // Keeping the world position stops a part from jumping when its parent changes.
    if (limb != nullptr) part->transform().SetParent(limb, true);
    // The part meshes face the laboratory's camera (-z); a fighter's blows and lunges go +z,
    // so each part turns about its own upright axis to look where its fists go.
    engine::Transform& t = part->transform();
    // Multiplying on the left applies the half turn after the part's own rotation, in its parent's
    // frame. The legs turn too, though they keep their parent. Running this twice would face the
    // parts backwards again; AddFightRig's early return prevents that.
    t.SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)) *
                       t.localRotation());
  }
}

// Reaches a pose and stays there: for a 0.6 s attack the body is in position at 0.12 s and the
// right fist at 0.18 s. Passing the fist's rest position leaves the arm still.
std::shared_ptr<const engine::Clip> Pose(const char* name, float length, const glm::vec3& euler,
                                         const glm::vec3& fistR) {
  auto clip = std::make_shared<engine::Clip>(name, length);
  clip->AddEulerCurve("", {{0.0f, glm::vec3(0.0f)}, {0.2f * length, euler}, {length, euler}});
  clip->AddPositionCurve(rig::kFistR, {{0.0f, rig::kFistRRest}, {0.3f * length, fistR}});
  return clip;
}

}  // namespace

// Builds the state machine on the first call and shares it as const. States are entered by
// parameter: ATTACK 1, 2 or 3 selects an attack and 0 returns to Idle, while HIT, HOLD and
// SHORTFAIL hold their state for as long as they are true.
std::shared_ptr<const engine::AnimatorController> FightAnimatorController() {
  static const std::shared_ptr<const engine::AnimatorController> kController = [] {
    auto c = std::make_shared<engine::AnimatorController>("Fighter");
    c->AddState("Idle", 1.0f, true);
    c->AddState("Hold", Pose("Hold", 1.0f, {0, 0, 0}, {0.2f, 1.2f, 0.8f}));
    c->AddState("ShortFail", Pose("ShortFail", 1.0f, {-25, 0, 10}, rig::kFistRRest));
    c->AddState("AttackLongHand", Pose("AttackLongHand", 0.6f, {10, -20, 0}, {0.1f, 1.4f, 0.9f}));
    c->AddState("AttackShort", Pose("AttackShort", 0.6f, {15, 0, 0}, {0.1f, 1.0f, 0.7f}));
    c->AddState("Attack", Pose("Attack", 0.6f, {10, -15, 0}, {0.1f, 1.2f, 0.8f}));
    c->AddState("Hit", Pose("Hit", 0.4f, {-20, 0, 0}, rig::kFistRRest));
    c->SetDefaultState("Idle");
    c->AddInt("ATTACK");
    c->AddBool("HIT");
    c->AddBool("HOLD");
    c->AddBool("SHORTFAIL");
    using Mode = engine::AnimatorConditionMode;
    // `when` sets no source state, so the transition is not tied to one; `back` names the state it
    // leaves and leads to Idle.
    const auto when = [&](const char* to, Mode mode, const char* parameter, float threshold) {
      engine::AnimatorTransition t;
      t.to = to;
      t.conditions = {{mode, parameter, threshold}};
      c->AddTransition(t);
    };
    const auto back = [&](const char* from, Mode mode, const char* parameter, float threshold) {
      engine::AnimatorTransition t;
      t.from = from;
      t.to = "Idle";
      t.conditions = {{mode, parameter, threshold}};
      c->AddTransition(t);
    };
    when("Hold", Mode::If, "HOLD", 0.0f);
    back("Hold", Mode::IfNot, "HOLD", 0.0f);
    when("ShortFail", Mode::If, "SHORTFAIL", 0.0f);
    back("ShortFail", Mode::IfNot, "SHORTFAIL", 0.0f);
    when("AttackShort", Mode::Equals, "ATTACK", 1.0f);
    when("AttackLongHand", Mode::Equals, "ATTACK", 2.0f);
    when("Attack", Mode::Equals, "ATTACK", 3.0f);
    // A new attack state needs its name in this list as well as a `when` line, or setting ATTACK
    // to 0 would not bring it back to Idle.
    for (const char* attack : {"AttackShort", "AttackLongHand", "Attack"})
      back(attack, Mode::Equals, "ATTACK", 0.0f);
    when("Hit", Mode::If, "HIT", 0.0f);
    back("Hit", Mode::IfNot, "HIT", 0.0f);
    return c;
  }();
  return kController;
}

// Expects the model as the body's first child and returns null when there is none. Calling it
// again is harmless: the CharacterAnimate already there is returned, nothing is added twice, and
// the new `settings` are ignored.
CharacterAnimate* AddFightRig(BodyDataController& body, const FightRigSettings& settings) {
  if (body.transform().childCount() == 0) return nullptr;
  engine::GameObject& model = body.transform().GetChild(0).gameObject();
  if (auto* existing = model.GetComponent<CharacterAnimate>()) return existing;

  // A model without an Animator still gets the rest of the rig.
  if (auto* animator = model.GetComponent<engine::Animator>())
    animator->runtimeAnimatorController = FightAnimatorController();
  model.AddComponent<engine::ClipPlayer>();
  auto* receiver = model.AddComponent<engine::AnimationEventReceiver>();
  // The pelvis body must exist before AddLimbs, which joints the topmost limbs to it. It is
  // kinematic like the limbs.
  auto* pelvis = model.AddComponent<engine::Rigidbody>();
  pelvis->isKinematic = true;
  pelvis->mass = rig::kPelvisMass;
  auto* shape = model.AddComponent<engine::BoxCollider>();
  shape->center = rig::kPelvisCenter;
  shape->size = rig::kPelvisSize;
  const std::vector<engine::Ref<engine::Rigidbody>> limbs = AddLimbs(model, *pelvis);
  CarryParts(model);
  auto* ragdoll = model.AddComponent<engine::Ragdoll>();
  // The same list, pelvis first, goes to the ragdoll and, further down, to CharacterAnimate, so
  // both deal with the same bodies.
  ragdoll->bodies = limbs;
  auto* hips = model.AddComponent<FollowerLate>();
  auto* animate = model.AddComponent<CharacterAnimate>();
  SetClips(*animate);
  BindEvents(*receiver, *animate);

  engine::ParticleSystem* impact =
      AddEffect(model, "Impact", rig::kBodyCenter, {1.0f, 0.9f, 0.4f, 1.0f}, false, true);
  // The effect's object is active from the start, so playing on awake is turned off to keep it
  // silent until it is played. The fever effect below is treated the same way.
  impact->playOnAwake = false;
  animate->_Lefthand =
      AddHitbox(model, rig::kFistL, rig::kFistLRest, settings.hitRadius, &impact->gameObject());
  animate->_RightHand =
      AddHitbox(model, rig::kFistR, rig::kFistRRest, settings.hitRadius, &impact->gameObject());
  animate->_LeftLeg =
      AddHitbox(model, rig::kFootL, rig::kFootLRest, settings.hitRadius, &impact->gameObject());
  animate->_RightLeg =
      AddHitbox(model, rig::kFootR, rig::kFootRRest, settings.hitRadius, &impact->gameObject());
  // Creation order is the order overlaps report them in: a sphere touching head and body
  // lands on the head.
  auto* head =
      AddHurtbox<engine::SphereCollider>(model, rig::kHurtHead, rig::kHeadCenter, HitPart::HEAD);
  head->radius = rig::kHeadRadius;
  auto* torso =
      AddHurtbox<engine::BoxCollider>(model, rig::kHurtBody, rig::kBodyCenter, HitPart::BODY);
  torso->size = rig::kBodySize;
  auto* legs =
      AddHurtbox<engine::BoxCollider>(model, rig::kHurtLegs, rig::kLegsCenter, HitPart::LEG);
  legs->size = rig::kLegsSize;
  animate->_head = head;
  animate->_body = torso;
  animate->_leg = legs;

  // This effect and the stunned one start inactive and keep playOnAwake, so activating their
  // objects is enough to make them emit.
  animate->_HitParticle =
      &AddEffect(model, rig::kHitEffect, rig::kHeadCenter, {1.0f, 0.3f, 0.2f, 1.0f}, false, false)
           ->gameObject();
  animate->_StunnedParticle =
      &AddEffect(model, rig::kStunned, rig::kStunnedAt, {1.0f, 0.95f, 0.3f, 1.0f}, true, false)
           ->gameObject();
  engine::ParticleSystem* fever =
      AddEffect(model, rig::kFever, rig::kBodyCenter, {1.0f, 0.5f, 0.1f, 1.0f}, true, true);
  fever->playOnAwake = false;
  animate->_feverParticle = {fever};
  // The right fist's hitbox object doubles as the hand.
  animate->_hand = animate->_RightHand;
  animate->_hipsFollower = hips;
  animate->_rigidbodies = limbs;
  animate->_ragdoll = ragdoll;
  // The chest's body is the one given for falls; without a chest the field is left as it was.
  if (engine::Transform* chest = model.transform().Find(rig::kChest))
    animate->_fallBody = chest->gameObject().GetComponent<engine::Rigidbody>();
  // The suit binds its own event, so it needs the receiver created above.
  AddSuit(model, *receiver);
  return animate;
}

}  // namespace game::art
