# SPDX-License-Identifier: GPL-3.0-or-later
# Earcons: which sound for which event, heard through the sound sink; and the
# edge sound played for real into a private PulseAudio server.
add_gui_test(sound_gui_test entry_fixture.cpp sound_test.cpp)
add_gui_test(sound_pulse_test entry_fixture.cpp sound_pulse_test.cpp)

# The committed sounds are exactly what scripts/sounds.sh makes, each under 0.3 s.
add_test(NAME SoundFiles.AreWhatTheScriptMakes COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/sounds.sh --check)
set_tests_properties(SoundFiles.AreWhatTheScriptMakes PROPERTIES LABELS unit)
