// The window's measurement as its screens read it; the provider fills it.
import { createContext, useContext } from 'react';
import type { MeasurementState } from './consent.ts';
import type { MeasurementController } from './controller.ts';
import type { ControlKey } from './events.ts';
import type { ReportingScope } from './scope.ts';
import type { BasicDecision } from './consent.ts';

export interface Measurement {
  state: MeasurementState;
  controller: MeasurementController | null;
  workspaceName: string | null;
  scope: ReportingScope;
  effectiveAllowed: boolean;
  generation: number;
  basicPrivacyRevision: number;
  sessionPermission: { allowed: boolean; generation: number };
  isSessionAnalyticsActive: boolean;
  canPrepareNamedBasic: boolean;
  // The anonymous counts' latest decision in this window, if any.
  basicDecision: BasicDecision | null;
  expose(controlKey: ControlKey): boolean;
  click(controlKey: ControlKey): boolean;
  attempt(controlKey: ControlKey): boolean;
  // Exposes the control once it has been seen; answers the stop.
  observe(element: Element, controlKey: ControlKey): () => void;
}

export const MeasurementContext = createContext<Measurement | null>(null);

export function useMeasurement(): Measurement | null {
  return useContext(MeasurementContext);
}
