/**
 * @generated SignedSource<<d0d1af1884889e177e4c8f4f29c46482>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type SetTarvelMeetingTopicsEnabledInput = {
  enabled: boolean;
  tarvelId: string;
};
export type meetingPageSetTarvelMeetingTopicsEnabledMutation$variables = {
  input: SetTarvelMeetingTopicsEnabledInput;
};
export type meetingPageSetTarvelMeetingTopicsEnabledMutation$data = {
  readonly setTarvelMeetingTopicsEnabled: boolean | null | undefined;
};
export type meetingPageSetTarvelMeetingTopicsEnabledMutation = {
  response: meetingPageSetTarvelMeetingTopicsEnabledMutation$data;
  variables: meetingPageSetTarvelMeetingTopicsEnabledMutation$variables;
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
    "kind": "ScalarField",
    "name": "setTarvelMeetingTopicsEnabled",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "meetingPageSetTarvelMeetingTopicsEnabledMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "meetingPageSetTarvelMeetingTopicsEnabledMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "24efe773b82142958a798c149b2ee38e",
    "id": null,
    "metadata": {},
    "name": "meetingPageSetTarvelMeetingTopicsEnabledMutation",
    "operationKind": "mutation",
    "text": "mutation meetingPageSetTarvelMeetingTopicsEnabledMutation(\n  $input: SetTarvelMeetingTopicsEnabledInput!\n) {\n  setTarvelMeetingTopicsEnabled(input: $input)\n}\n"
  }
};
})();

(node as any).hash = "b355f2d8587fd6c6c02973758b293cc5";

export default node;
