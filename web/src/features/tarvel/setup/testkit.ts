// A run in a given state for the wizard's tables.
import { newRun, type KeyValueStorage, type Outline, type WizardRun } from './run.ts';

export const REQUEST = 'setup_0f8fad5b-d9cb-469f-a165-70867728950e';

export const outline = (pages: string[], patch: Partial<Outline> = {}): Outline => ({
  pages: pages.map((name) => ({ name, parent: null, module: 'list', thing: 'project' })),
  workGroups: [{ id: 'wg_1', name: 'Delivery' }],
  rules: '',
  queues: [],
  ...patch,
});

export function runWith(patch: Partial<WizardRun> = {}): WizardRun {
  return { ...newRun('user_me', 'tarvel_new', REQUEST), ...patch };
}

export const purposed = (patch: Partial<WizardRun> = {}) => runWith({ purposeText: 'Client projects', purpose: { statement: 'Client projects', paths: ['client_work'] }, ...patch });
export const locked = (pages: string[], patch: Partial<WizardRun> = {}) => purposed({ outline: outline(pages), locked: true, built: pages.map(() => null), ...patch });

// Browser storage in memory, its items open to the test.
export function memory(): KeyValueStorage & { items: Map<string, string> } {
  const items = new Map<string, string>();
  return { items, getItem: (k) => items.get(k) ?? null, setItem: (k, v) => void items.set(k, v), removeItem: (k) => void items.delete(k) };
}
