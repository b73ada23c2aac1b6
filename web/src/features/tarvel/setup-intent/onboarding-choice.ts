// The pane onboarding's choice per tarvel: which AI and whether Tarvels
// keeps the folder. Other fields of the stored record (the Codex app's) are
// kept as they are; an unreadable record counts as no choice.

export const ONBOARDING_KEY = (tarvelId: string) => 'tarvels:agent-pane:onboarding:' + tarvelId;

export interface OnboardingChoice {
  choice: string | null;
  // Tarvels keeps a folder of its own for the work.
  folder: boolean;
}

type Store = Pick<Storage, 'getItem' | 'setItem'>;

function stored(storage: Store, tarvelId: string): Record<string, unknown> {
  try {
    const parsed: unknown = JSON.parse(storage.getItem(ONBOARDING_KEY(tarvelId)) ?? 'null');
    return typeof parsed === 'object' && parsed !== null && !Array.isArray(parsed) ? (parsed as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

export function readOnboardingChoice(storage: Store, tarvelId: string): OnboardingChoice {
  const record = stored(storage, tarvelId);
  return { choice: typeof record.choice === 'string' ? record.choice : null, folder: record.folder === true };
}

export function writeOnboardingChoice(storage: Store, tarvelId: string, patch: Partial<OnboardingChoice>): OnboardingChoice {
  const next = { ...stored(storage, tarvelId), ...patch };
  try {
    storage.setItem(ONBOARDING_KEY(tarvelId), JSON.stringify(next));
  } catch {
    // Storage that is unavailable only loses the remembered choice.
  }
  return readOnboardingChoice({ getItem: () => JSON.stringify(next), setItem: () => undefined }, tarvelId);
}
