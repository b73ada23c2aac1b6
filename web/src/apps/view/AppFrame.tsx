import type { BridgeContext, BridgeError, BridgeTransport, Json } from '../bridge/index.ts';

export interface AppFrameProps {
  appId: string;
  title: string;
  // The sandbox URL the service issued, or null while there is none yet.
  frameUrl: string | null;
  // Asks the service for a fresh URL (a token about to run out, a retry).
  refreshFrameUrl(): Promise<string | null>;
  context: BridgeContext | null;
  appearance: Json | null;
  transport: BridgeTransport;
  heartbeatMs?: number;
  // `content` adds frameFit=content and sizes the frame by what the App reports.
  fit?: 'content' | 'fill';
  minHeight?: number;
  maxHeight?: number;
  onRevoked?(error: BridgeError): void;
}

export function AppFrame(_props: AppFrameProps) {
  return null;
}
