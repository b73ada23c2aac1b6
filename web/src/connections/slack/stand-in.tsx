import type { ConnectionKindProps } from '../kind-props.ts';

export function TarvelSlackConnections(_props: ConnectionKindProps) {
  return <p className="hint">Slack</p>;
}
