#include "OptionsTypes.h"

namespace pg {

void RegisterOptionsTypes(eng::Module& m) {
  m.Type<OptionsIntro>("OptionsIntro")
      .Op("OffAllSound", &OptionsIntro::OffAllSound)
      .Op("OnAllSound", &OptionsIntro::OnAllSound)
      .Op("OffVibration", &OptionsIntro::OffVibration)
      .Op("OnVibration", &OptionsIntro::OnVibration)
      .Op("TriggerVibrate", &OptionsIntro::TriggerVibrate)
      .Op("TriggerSelection", &OptionsIntro::TriggerSelection);
  m.Type<Options>("Options")
      .Field("OptionsPanel", &Options::OptionsPanel)
      .Field("SoundButtonOn", &Options::SoundButtonOn)
      .Field("SoundButtonOff", &Options::SoundButtonOff)
      .Field("VButtonOn", &Options::VButtonOn)
      .Field("VButtonOff", &Options::VButtonOff)
      .Field("ButtonSound", &Options::ButtonSound)
      .Field("ButtonBackSound", &Options::ButtonBackSound)
      .Field("OpenOptionsSound", &Options::OpenOptionsSound)
      .Field("Source", &Options::Source)
      .Op("OpenOption", &Options::OpenOption)
      .Op("CloseOptionsPanel", &Options::CloseOptionsPanel)
      .Op("OffAllSound", &Options::OffAllSound)
      .Op("OnAllSound", &Options::OnAllSound)
      .Op("OffVibration", &Options::OffVibration)
      .Op("OnVibration", &Options::OnVibration);
  RegisterOptionsArt(m);
}

}  // namespace pg
