/**
 * @generated SignedSource<<c6eca29bc95df5cdb578b33eda42903d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type SettingsProfile_user$data = {
  readonly authMethods: ReadonlyArray<{
    readonly email: string | null | undefined;
    readonly emailVerified: boolean | null | undefined;
    readonly id: string;
    readonly provider: string;
  }> | null | undefined;
  readonly avatarUrl: string | null | undefined;
  readonly bio: string | null | undefined;
  readonly calendarHourVisibility: string | null | undefined;
  readonly displayName: string | null | undefined;
  readonly email: string | null | undefined;
  readonly firstName: string | null | undefined;
  readonly followDeviceTimezone: boolean | null | undefined;
  readonly id: string;
  readonly lastName: string | null | undefined;
  readonly preferredMeetingHours: unknown | null | undefined;
  readonly timezone: string | null | undefined;
  readonly timezoneSource: string | null | undefined;
  readonly workingHours: unknown | null | undefined;
  readonly " $fragmentType": "SettingsProfile_user";
};
export type SettingsProfile_user$key = {
  readonly " $data"?: SettingsProfile_user$data;
  readonly " $fragmentSpreads": FragmentRefs<"SettingsProfile_user">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "email",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "SettingsProfile_user",
  "selections": [
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "firstName",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "lastName",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "displayName",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "bio",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "avatarUrl",
      "storageKey": null
    },
    (v1/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "timezone",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "timezoneSource",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "followDeviceTimezone",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "workingHours",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "preferredMeetingHours",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "calendarHourVisibility",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "UserAuthMethod",
      "kind": "LinkedField",
      "name": "authMethods",
      "plural": true,
      "selections": [
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "provider",
          "storageKey": null
        },
        (v1/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "emailVerified",
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "type": "User",
  "abstractKey": null
};
})();

(node as any).hash = "c0f7d3e421b27b1f0ecbe510360a78ad";

export default node;
