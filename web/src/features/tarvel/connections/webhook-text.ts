// What a webhook's row and its create dialog say.

export const WEBHOOK_HEADER = 'Authorization';

// The ready test command for a webhook and its secret.
export function curlCommand(deliveryUrl: string, secret: string): string {
  return [
    'curl -X POST ' + shellQuote(deliveryUrl),
    '  -H ' + shellQuote('Authorization: Bearer ' + secret),
    "  -H 'Content-Type: application/json'",
    "  -d '{\"hello\":\"from curl\"}'",
  ].join(' \\\n');
}

// The URL is the service's, but quoting keeps a copied command one word
// whatever it holds.
function shellQuote(text: string): string {
  return "'" + text.replace(/'/g, "'\\''") + "'";
}

export const secretHintLine = (hint: string): string => 'secret …' + hint;

export interface ListenerLike {
  kind: string;
}

export function listenersLine(listeners: readonly ListenerLike[]): string {
  const bots = listeners.filter((l) => l.kind === 'bot').length;
  const tools = listeners.filter((l) => l.kind === 'tool_trigger').length;
  const parts: string[] = [];
  if (bots > 0) parts.push(bots + (bots === 1 ? ' Bot' : ' Bots'));
  if (tools > 0) parts.push(tools + (tools === 1 ? ' Tool trigger' : ' Tool triggers'));
  return parts.length === 0 ? 'Nothing listens yet' : parts.join(' · ');
}

export interface DeliveryFacts {
  lastRejectedAt?: string | null;
  lastDeliveryAt?: string | null;
  rotatedAt?: string | null;
}

// A rejection newer than the last good delivery is worth a line.
export function rejectionLine({ lastRejectedAt, lastDeliveryAt, rotatedAt }: DeliveryFacts): string | null {
  if (!lastRejectedAt) return null;
  const rejected = Date.parse(lastRejectedAt);
  if (lastDeliveryAt && Date.parse(lastDeliveryAt) > rejected) return null;
  const afterRotation = rotatedAt !== null && rotatedAt !== undefined && Date.parse(rotatedAt) < rejected;
  return 'A delivery used a wrong secret' + (afterRotation ? ', after the secret was rotated' : '') + '. Update the secret in the sending system.';
}
