Keelview sample payload: placeholder boot loader module "test_blockarg.mod".
