/**
 * @generated SignedSource<<41446bf33dc381524c6354b2c48052c6>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type SlackChannelRuleInput = {
  aiWriteAccess?: boolean | null | undefined;
  channelId?: string | null | undefined;
  createThreadCards?: boolean | null | undefined;
  readAccess?: boolean | null | undefined;
  readGuidance?: string | null | undefined;
  ruleId?: string | null | undefined;
  tarvelId: string;
  writeGuidance?: string | null | undefined;
};
export type tarvelSlackOperationsUpsertRuleMutation$variables = {
  input: SlackChannelRuleInput;
};
export type tarvelSlackOperationsUpsertRuleMutation$data = {
  readonly upsertTarvelSlackChannelRule: {
    readonly aiWriteAccess: boolean;
    readonly channelId: string;
    readonly channelName: string;
    readonly createThreadCards: boolean;
    readonly id: string;
    readonly isPrivate: boolean;
    readonly lagSeconds: number | null | undefined;
    readonly needsInvite: boolean;
    readonly readAccess: boolean;
    readonly readGuidance: string | null | undefined;
    readonly writeGuidance: string | null | undefined;
  };
};
export type tarvelSlackOperationsUpsertRuleMutation = {
  response: tarvelSlackOperationsUpsertRuleMutation$data;
  variables: tarvelSlackOperationsUpsertRuleMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "SlackChannelRule",
    "kind": "LinkedField",
    "name": "upsertTarvelSlackChannelRule",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "channelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "channelName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isPrivate",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "readAccess",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "aiWriteAccess",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "readGuidance",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "writeGuidance",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "createThreadCards",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "needsInvite",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "lagSeconds",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelSlackOperationsUpsertRuleMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlackOperationsUpsertRuleMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "c4f9e1a1e758225191d88d2dbfe39b28",
    "id": null,
    "metadata": {},
    "name": "tarvelSlackOperationsUpsertRuleMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlackOperationsUpsertRuleMutation(\n  $input: SlackChannelRuleInput!\n) {\n  upsertTarvelSlackChannelRule(input: $input) {\n    id\n    channelId\n    channelName\n    isPrivate\n    readAccess\n    aiWriteAccess\n    readGuidance\n    writeGuidance\n    createThreadCards\n    needsInvite\n    lagSeconds\n  }\n}\n"
  }
};
})();

(node as any).hash = "d48ac3aa3c58c7156ea8ee326560196f";

export default node;
