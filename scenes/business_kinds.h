#pragma once
// The business kinds of the main scene, one line each in BuildBusinessKinds. A kind's screen
// builder builds its screen and row template and returns the family that makes, restores and
// shows its businesses; the scene then loads the family's configurations ("Businesses/<id>"),
// binds each under its id as the family's configuration class, lists them in the catalog in the
// family's order and hands the family to the portfolio.
namespace scenes {

struct MainSceneParts;

// Every kind's screen, configurations and family, in the families' catalog order.
void BuildBusinessKinds(MainSceneParts& parts);

}  // namespace scenes
