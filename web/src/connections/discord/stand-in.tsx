import type { ConnectionKindProps } from '../kind-props.ts';

export function TarvelDiscordConnections(_props: ConnectionKindProps) {
  return <p className="hint">Discord</p>;
}
