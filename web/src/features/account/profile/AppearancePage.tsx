// Theme and background, kept on this device only.
import { useEffect, useState } from 'react';
import './profile.css';
import { SHADER_OPTIONS, THEMES, currentShader, readStoredTheme, setShader, setTheme, subscribeShader, type ShaderValue, type ThemeSelection } from '@data/boot/index.ts';

export function SettingsYouAppearanceRoute() {
  const [theme, chooseTheme] = useState<ThemeSelection>(readStoredTheme);
  const [shader, chooseShader] = useState<ShaderValue>(() => currentShader());
  useEffect(() => subscribeShader(() => chooseShader(currentShader())), []);

  return (
    <div className="settings-profile">
      <header className="profile-header">
        <h1>Appearance</h1>
        <p>How Tarvels looks for you. Theme and background are kept on this device.</p>
      </header>
      <section aria-labelledby="appearance-theme">
        <h3 id="appearance-theme">Theme</h3>
        <p className="profile-hint">System follows your device’s light or dark setting.</p>
        <div role="radiogroup" aria-labelledby="appearance-theme" className="appearance-choices">
          {THEMES.map((t) => (
            <button
              key={t.value}
              type="button"
              role="radio"
              aria-checked={theme === t.value}
              aria-label={t.label}
              className="appearance-choice"
              onClick={() => {
                setTheme(t.value);
                chooseTheme(t.value);
              }}
            >
              <span className="appearance-swatches" aria-hidden="true">
                {[t.preview.chrome, t.preview.surface, t.preview.card, t.preview.primary].map((colour, i) => (
                  <span key={i} style={{ background: colour }} />
                ))}
              </span>
              <span className="appearance-label">{t.label}</span>
              <span className="profile-hint">{t.family}</span>
            </button>
          ))}
        </div>
      </section>
      <section aria-labelledby="appearance-background">
        <h3 id="appearance-background">Background</h3>
        <p className="profile-hint">The still image behind your workspace, or Off for a flat one.</p>
        <div role="radiogroup" aria-labelledby="appearance-background" className="appearance-choices">
          {SHADER_OPTIONS.map((option) => (
            <button key={option.value} type="button" role="radio" aria-checked={shader === option.value} aria-label={option.label} className="appearance-choice" onClick={() => setShader(option.value)}>
              <span className="appearance-label">{option.label}</span>
              <span className="profile-hint">{option.description}</span>
            </button>
          ))}
        </div>
      </section>
    </div>
  );
}
