// What the application core and the widget library ask of the program
// settings dialog, which sits above them: the progress-window choice, the
// luminance weights, the display-gamma switch and whether safety questions
// are asked. The dialog registers itself while it is built; until then (and
// in tests and tools without it) nothing is registered and every caller keeps
// its own default.
#ifndef TAVINOR_PROGRAMSETTINGS_H
#define TAVINOR_PROGRAMSETTINGS_H

class IProgramSettings
{
public:
    virtual ~IProgramSettings() = default;

    // Current index of the progress choice (0 never .. 3 always).
    virtual int ProgressBarSetting() const = 0;
    // Hands the dialog's luminance weights to the engine.
    virtual void SetLuminanceRGBBySliderValues() = 0;
    // "HDR-Gamma in der Bildanzeige" is ticked.
    virtual bool IsDisplayGammaChecked() const = 0;
    // "Sicherheitsabfragen immer anzeigen" is ticked.
    virtual bool AskSafetyQuestions() const = 0;
    // Moves the dialog's three luminance sliders and hands them to the engine.
    virtual void SetLuminanceRGBSliderValues(float r, float g, float b) = 0;
    // "Automatische Entrauschungsoptimierung aktiv" is ticked.
    virtual bool IsAutoDenoiseChecked() const = 0;

    // --- automatic noise reduction ---------------------------------------------
    // "Körnungs-Engine auf Standardwerte zurücksetzen" is ticked.
    virtual bool IsResetGrainEngineChecked() const = 0;
    // "Informationsdialoge immer anzeigen" is ticked.
    virtual bool IsAutoInfoBoxChecked() const = 0;
};

// A settings dialog nobody has touched, for tests and tools that register one:
// no progress window, no luminance change, no display gamma, safety questions
// asked, automatic denoising on, the other switches off. The program itself
// registers nothing until its dialog exists (callers then keep their own defaults).
class NullProgramSettings : public IProgramSettings
{
public:
    int ProgressBarSetting() const override { return 0; }
    void SetLuminanceRGBBySliderValues() override {}
    bool IsDisplayGammaChecked() const override { return false; }
    bool AskSafetyQuestions() const override { return true; }
    void SetLuminanceRGBSliderValues(float r, float g, float b) override {}
    bool IsAutoDenoiseChecked() const override { return true; }
    bool IsResetGrainEngineChecked() const override { return false; }
    bool IsAutoInfoBoxChecked() const override { return false; }
};

namespace ProgramSettings {

// The registered dialog, or null.
IProgramSettings *get();
// Registers a dialog (not owned); null removes it.
void set(IProgramSettings *settings);

} // namespace ProgramSettings

#endif
