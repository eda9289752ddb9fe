#pragma once
// How this computer plays a multi player game (speelweg: way of playing),
// as the Options dialog's "Multi player game" tab offers it.

namespace ruitbord {

enum class Speelweg {
  een_computer,  // "With one computer": both players at this computer
  kabel,         // "Via link cable": linked to another computer by a serial cable
  modem,         // "Via modem": linked to another computer over the network
  email,         // "Via e-mail": the game file goes to the other player by mail
};

}  // namespace ruitbord
