import type { ConnectionKindProps } from '../kind-props.ts';

export function TarvelGithubConnections(_props: ConnectionKindProps) {
  return <p className="hint">Github</p>;
}
