// A service that never answers: while an operation is named here, each of
// its GraphQL requests is logged and then held open with no answer at all
// (no status, no body, the connection kept), as a service that hangs does.
// `DELETE unanswered` or `POST reset` ends the held connections.
//
//   POST unanswered {operationName}   hold that operation's requests from now on
//   GET unanswered                    {operationNames, held}
//   DELETE unanswered                 answer normally again; the held connections are closed
import type { IncomingMessage, ServerResponse } from 'node:http';
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';

export class UnansweredRequests implements StandinModel {
  private readonly names = new Set<string>();
  private readonly held = new Set<IncomingMessage>();

  reset(): void {
    this.names.clear();
    this.release();
  }

  rootFor(): undefined {
    return undefined;
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST unanswered':
        if (typeof body.operationName !== 'string' || body.operationName === '') return { ok: false, error: 'operationName must be a text' };
        this.names.add(body.operationName);
        return { ok: true, value: { operationNames: [...this.names] } };
      case 'GET unanswered':
        return { ok: true, value: { operationNames: [...this.names], held: this.held.size } };
      case 'DELETE unanswered':
        this.names.clear();
        this.release();
        return { ok: true, value: true };
      default:
        return undefined;
    }
  }

  holds(operationName: string | undefined): boolean {
    return operationName !== undefined && this.names.has(operationName);
  }

  // Keeps the request open; nothing is ever written to `res`.
  hold(req: IncomingMessage, res: ServerResponse): void {
    this.held.add(req);
    const forget = () => this.held.delete(req);
    req.socket.once('close', forget);
    res.once('close', forget);
  }

  private release(): void {
    for (const req of [...this.held]) req.socket.destroy();
    this.held.clear();
  }
}
