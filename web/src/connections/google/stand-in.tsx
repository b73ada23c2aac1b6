import type { ConnectionKindProps } from '../kind-props.ts';

export function TarvelGoogleConnections(_props: ConnectionKindProps) {
  return <p className="hint">Google</p>;
}
