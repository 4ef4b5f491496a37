Keelview sample payload: placeholder boot loader module "xnu_uuid_test.mod".
