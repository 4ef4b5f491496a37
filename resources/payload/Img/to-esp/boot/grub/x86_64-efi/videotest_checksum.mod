Keelview sample payload: placeholder boot loader module "videotest_checksum.mod".
